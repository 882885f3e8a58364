#pragma once

#include "tween/Easing.h"

namespace Vantry::Tween {

// Maps a linear fraction of time through the chosen curve. Stateless and allocation-free.
class CEasings {
public:
    static float GetEasing(float t, Easing easeType);
};

}  // namespace Vantry::Tween
