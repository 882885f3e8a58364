/*
 * Passes the scale and its timing to a field visitor by name.
 */
#include "tween/ScaleData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void ScaleData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_scale", m_scale);
    v.Field("m_tween", m_tween);
}

}  // namespace Vantry::Tween
