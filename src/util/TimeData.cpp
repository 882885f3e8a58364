/*
 * Shows a visitor both time ranges, the duration before the delay.
 */
#include "util/TimeData.h"

#include "platform/Fields.h"

namespace Vantry::Generic {

void TimeData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_duration", m_duration);
    v.Field("m_delay", m_delay);
}

}  // namespace Vantry::Generic
