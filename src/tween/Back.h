#pragma once

namespace Vantry::Tween {

// Back easing: overshoots before (In) or after (Out) the move.
class Back {
public:
    // Overshoot of In and Out, and of InOut (1.70158 * 1.525).
    static constexpr float kS = 1.70158f;
    static constexpr float kS2 = 2.5949094f;

    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
