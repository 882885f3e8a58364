/*
 * Lists the settings of a rotation tween under their field names and builds the CTweenRotation for
 * the chosen object and target type, handing it to the caller.
 */
#include "tween/TweenRotation.h"

#include "tween/CTweenRotation.h"

namespace Vantry::Tween {

void TweenRotation::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_rotationData", m_rotationData);
    v.Field("m_loopData", m_loopData);
}

std::unique_ptr<ITween> TweenRotation::Build() {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, TweenObject(), m_rotationData,
                                            m_loopData);
}

}  // namespace Vantry::Tween
