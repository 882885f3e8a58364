/*
 * Holds one count's two ends, ease and shared timing.
 */
#pragma once

#include <memory>

#include "tween/Easing.h"
#include "util/TimeData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A counted number: from, to, ease and timing (always an absolute end).
struct NumberData {
    float m_from = 0.0f;
    float m_to = 0.0f;
    Easing m_easeType = Easing::Linear;
    // Starts non-null, as Fields dereferences it; code that assigns it must keep that.
    std::shared_ptr<Generic::TimeData> m_timeData = std::make_shared<Generic::TimeData>();

    NumberData() = default;
    // A null time is replaced by a default TimeData; otherwise the object stays shared with other
    // holders.
    NumberData(float fr, float to, Easing easeType, std::shared_ptr<Generic::TimeData> time)
        : m_from(fr),
          m_to(to),
          m_easeType(easeType),
          m_timeData(time ? std::move(time) : std::make_shared<Generic::TimeData>()) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
