#pragma once

namespace Vantry::Tween {

// Sine easing. No Easing value selects it; call it directly.
class Sinusoidal {
public:
    static constexpr float kPi = 3.1415927f;

    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
