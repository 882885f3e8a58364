#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Tween {

// Whether a chainer's groups run side by side or one after the other.
enum class TweenerType : std::int32_t { Simultaneous = 0, StepByStep = 1 };

}  // namespace Vantry::Tween

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Tween::TweenerType> = 2;
