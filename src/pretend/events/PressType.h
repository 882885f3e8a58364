/*
 * Names two press phases and registers their count, 2, through the `kEnumCount` specialization.
 */
#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Pretend {

enum class PressType : std::int32_t { Hold = 0, Release = 1 };

}  // namespace Vantry::Pretend

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::PressType> = 2;
