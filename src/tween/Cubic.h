#pragma once

namespace Vantry::Tween {

// Cubic easing.
class Cubic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
