#pragma once

#include <cstdint>

#include "platform/EnumCount.h"

namespace Vantry::Tween {

// Easing curve of a tween node, stored in scene data by number. The order is part of the scene format:
// Expo and Circ sit between Quart and Quint. Numbers outside the list ease linearly, so they are accepted.
enum class Easing : std::int32_t {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InQuint,
    OutQuint,
    InOutQuint,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
};

}  // namespace Vantry::Tween
