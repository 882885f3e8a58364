/*
 * One switch ties each easing value to its curve function, so callers carry the easing as plain
 * data while the formulas stay in the curve classes.
 */
#include "tween/CEasings.h"

#include "tween/EasingCurves.h"

namespace Vantry::Tween {

// `t` is passed on as it came, with no clamping here: Linear given 1.2 returns 1.2.
float CEasings::GetEasing(float t, Easing easeType) {
    // There is no default label, so compilers that check enum switches can warn about an
    // enumerator without a case.
    switch (easeType) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return Quadratic::In(t);
        case Easing::OutQuad:
            return Quadratic::Out(t);
        case Easing::InOutQuad:
            return Quadratic::InOut(t);
        case Easing::InCubic:
            return Cubic::In(t);
        case Easing::OutCubic:
            return Cubic::Out(t);
        case Easing::InOutCubic:
            return Cubic::InOut(t);
        case Easing::InQuart:
            return Quartic::In(t);
        case Easing::OutQuart:
            return Quartic::Out(t);
        case Easing::InOutQuart:
            return Quartic::InOut(t);
        case Easing::InExpo:
            return Exponential::In(t);
        case Easing::OutExpo:
            return Exponential::Out(t);
        case Easing::InOutExpo:
            return Exponential::InOut(t);
        case Easing::InCirc:
            return Circular::In(t);
        case Easing::OutCirc:
            return Circular::Out(t);
        case Easing::InOutCirc:
            return Circular::InOut(t);
        case Easing::InQuint:
            return Quintic::In(t);
        case Easing::OutQuint:
            return Quintic::Out(t);
        case Easing::InOutQuint:
            return Quintic::InOut(t);
        case Easing::InBounce:
            return Bounce::In(t);
        case Easing::OutBounce:
            return Bounce::Out(t);
        case Easing::InOutBounce:
            return Bounce::InOut(t);
        // Back curves overshoot, so results can leave the 0 to 1 range; clamping them would
        // flatten the effect.
        case Easing::InBack:
            return Back::In(t);
        case Easing::OutBack:
            return Back::Out(t);
        case Easing::InOutBack:
            return Back::InOut(t);
    }
    // Reached when the value matches no case, such as a number cast to Easing; the move then runs
    // linearly, 0.25 giving 0.25.
    return t;
}

}  // namespace Vantry::Tween
