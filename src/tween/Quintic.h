#pragma once

namespace Vantry::Tween {

// Quintic easing.
class Quintic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
