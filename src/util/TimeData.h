#pragma once

#include "util/RangeData.h"

namespace Vantry::Generic {

// A duration and a start delay, both random ranges of seconds. Users that must share the clamping hold one
// record by reference.
struct TimeData {
    RangeData m_duration;
    RangeData m_delay;

    TimeData() = default;
    explicit TimeData(float duration) : m_duration(duration) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(RangeData duration) : m_duration(duration) {}
    TimeData(RangeData duration, RangeData delay) : m_duration(duration), m_delay(delay) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Generic
