#pragma once

#include <cstdint>

#include "tween/Loop.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// Extra passes after the first (negative: for ever) and how each pass runs.
struct LoopData {
    std::int32_t m_loopCount = 0;
    Loop m_loopType = Loop::Restart;

    LoopData() = default;
    explicit LoopData(std::int32_t count) : m_loopCount(count) {}
    LoopData(std::int32_t count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
