#pragma once

namespace Vantry::Tween {

// Circular easing: quarter circles.
class Circular {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
