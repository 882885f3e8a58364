/*
 * Hands a number record's values, ease and timing to a visitor.
 */
#include "tween/NumberData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void NumberData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_from", m_from);
    v.Field("m_to", m_to);
    v.Field("m_easeType", m_easeType);
    // Dereferenced unchecked, so m_timeData must not be null.
    v.Field("m_timeData", *m_timeData);
}

}  // namespace Vantry::Tween
