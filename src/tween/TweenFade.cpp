/*
 * Passes the scene fields to a visitor, and builds a CTweenFade from them for the object
 * TweenObject picks: the other target if set, else its own node.
 */
#include "tween/TweenFade.h"

#include "tween/CTweenFade.h"

namespace Vantry::Tween {

void TweenFade::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_fadeData", m_fadeData);
    v.Field("m_loopData", m_loopData);
    v.Field("m_shouldFlipOnStart", m_shouldFlipOnStart);
}

std::unique_ptr<ITween> TweenFade::Build() {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, TweenObject(), m_fadeData, m_loopData,
                                        m_shouldFlipOnStart);
}

}  // namespace Vantry::Tween
