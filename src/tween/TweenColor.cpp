/*
 * Passes the scene fields to a visitor, and builds from them the CTweenColor that the base class
 * stores in Setup and forwards to.
 */
#include "tween/TweenColor.h"

#include "tween/CTweenColor.h"

namespace Vantry::Tween {

void TweenColor::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_colorData", m_colorData);
    v.Field("m_loopData", m_loopData);
}

std::unique_ptr<ITween> TweenColor::Build() {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, TweenObject(), m_colorData, m_loopData);
}

}  // namespace Vantry::Tween
