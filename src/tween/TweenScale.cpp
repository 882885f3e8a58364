/*
 * Lists the settings of a scale tween under their field names and builds the CTweenScale from
 * them, passing ownership to the caller.
 */
#include "tween/TweenScale.h"

#include "tween/CTweenScale.h"

namespace Vantry::Tween {

void TweenScale::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_scaleData", m_scaleData);
    v.Field("m_loopData", m_loopData);
}

std::unique_ptr<ITween> TweenScale::Build() {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, TweenObject(), m_scaleData, m_loopData);
}

}  // namespace Vantry::Tween
