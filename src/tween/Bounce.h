#pragma once

namespace Vantry::Tween {

// Bounce easing: four parabolic hops of falling height.
class Bounce {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
