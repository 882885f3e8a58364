#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Tween {

// What a new pass of a chain does: start again at the first node, or run the chain backwards.
enum class Loop : std::int32_t { Restart = 0, Yoyo = 1 };

}  // namespace Vantry::Tween

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Tween::Loop> = 2;
