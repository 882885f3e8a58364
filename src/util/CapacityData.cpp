#include "util/CapacityData.h"

#include "platform/Fields.h"

namespace Vantry::Generic {

bool CapacityData::Add() {
    if (m_cur == m_max) {
        return false;
    }
    m_cur += 1;
    return true;
}

bool CapacityData::Remove() {
    m_cur -= 1;
    if (m_cur < 0) {
        m_cur = 0;
        return false;
    }
    return true;
}

void CapacityData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_max", m_max);
    v.Field("m_cur", m_cur);
    v.Field("m_initCur", m_initCur);
}

}  // namespace Vantry::Generic
