/*
 * Steps a coroutine once its wait is met, clearing that wait first so the body can set another.
 */
#include "platform/Routine.h"

namespace Vantry::Platform {

void Routine::Step() {
    if (Done()) {
        return;
    }
    auto& promise = m_handle.promise();
    if (promise.waitFor) {
        if (!promise.waitFor()) {
            return;
        }
        promise.waitFor = nullptr;
    }
    m_handle.resume();
}

}  // namespace Vantry::Platform
