/*
 * Fade directions with fixed values from 0; the count below must match them.
 */
#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Audio {

enum class AudioFadeType : std::int32_t { IN = 0, OUT = 1, NONE = 2 };

}  // namespace Vantry::Audio

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Audio::AudioFadeType> = 3;
