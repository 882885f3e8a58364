/*
 * Hands a rotation record's angle and timing to a visitor by name.
 */
#include "tween/RotationData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void RotationData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_rotation", m_rotation);
    v.Field("m_tween", m_tween);
}

}  // namespace Vantry::Tween
