#include "util/CapacityData.h"

#include <limits>

#include "platform/Fields.h"

namespace Vantry::Generic {

bool CapacityData::Add() {
    // A count set above the capacity keeps counting, up to the top of the range.
    if (m_cur == m_max || m_cur == std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    m_cur += 1;
    return true;
}

bool CapacityData::Remove() {
    if (m_cur <= 0) {
        m_cur = 0;
        return false;
    }
    m_cur -= 1;
    return true;
}

void CapacityData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_max", m_max);
    v.Field("m_cur", m_cur);
    v.Field("m_initCur", m_initCur);
}

}  // namespace Vantry::Generic
