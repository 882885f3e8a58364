#pragma once

namespace Vantry::Tween {

// Exponential easing. The ends are pinned so that 0 and 1 come out exactly.
class Exponential {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
