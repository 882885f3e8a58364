#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Tween {

// How a node's value is read: the absolute end, or an offset added to the node's start.
enum class TweenType : std::int32_t { To = 0, By = 1 };

}  // namespace Vantry::Tween

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Tween::TweenType> = 2;
