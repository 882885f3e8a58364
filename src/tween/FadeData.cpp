/*
 * Hands a fade record's alpha and timing to a visitor by name.
 */
#include "tween/FadeData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void FadeData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_alpha", m_alpha);
    v.Field("m_tween", m_tween);
}

}  // namespace Vantry::Tween
