/*
 * Hands a colour record's channels and timing to a visitor by name.
 */
#include "tween/ColorData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void ColorData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_tween", m_tween);
}

}  // namespace Vantry::Tween
