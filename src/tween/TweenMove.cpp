/*
 * Lists the settings of a position tween under their field names and builds the CTweenMove from
 * them, which the caller then owns.
 */
#include "tween/TweenMove.h"

#include "tween/CTweenMove.h"

namespace Vantry::Tween {

void TweenMove::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_moveData", m_moveData);
    v.Field("m_loopData", m_loopData);
}

std::unique_ptr<ITween> TweenMove::Build() {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, TweenObject(), m_moveData, m_loopData);
}

}  // namespace Vantry::Tween
