/*
 * Numbers the drag phases from 0 and records their count.
 */
#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Pretend {

enum class DragType : std::int32_t { Began = 0, Dragging = 1, Ended = 2 };

}  // namespace Vantry::Pretend

// Must rise with each phase added.
template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::DragType> = 3;
