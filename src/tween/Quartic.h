#pragma once

namespace Vantry::Tween {

// Quartic easing.
class Quartic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
