#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Tween {

// Which element of an object a tween works on.
enum class TargetType : std::int32_t { Image = 0, CanvasGroup = 1, RectTransform = 2, Text = 3 };

}  // namespace Vantry::Tween

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Tween::TargetType> = 4;
