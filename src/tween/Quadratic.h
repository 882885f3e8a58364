#pragma once

namespace Vantry::Tween {

// Quadratic easing: powers of two.
class Quadratic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
