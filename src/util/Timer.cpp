/*
 * Moves elapsed time against the argument's sign: at 4 of 10, adding 6 gives 0 and adding -8 gives
 * 10.
 */
#include "util/Timer.h"

namespace Vantry::Chrono {

void Timer::AddTime(float time) {
    float cur = m_data.Cur() - time;
    if (cur < 0.0f) {
        cur = 0.0f;
    }
    if (cur > m_data.Max()) {
        cur = m_data.Max();
    }
    m_data.SetCur(cur);
}

}  // namespace Vantry::Chrono
