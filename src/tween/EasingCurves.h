#pragma once

namespace Vantry::Tween {

// The easing families, each a curve k -> eased k over [0, 1]. CEasings picks one by Easing value.

// Quadratic easing: powers of two.
class Quadratic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Cubic easing.
class Cubic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Quartic easing.
class Quartic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Quintic easing.
class Quintic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Sine easing. No Easing value selects it; call it directly.
class Sinusoidal {
public:
    static constexpr float kPi = 3.1415927f;

    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Exponential easing. The ends are pinned so that 0 and 1 come out exactly.
class Exponential {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Circular easing: quarter circles.
class Circular {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Elastic easing (period 0.4, amplitude 1). No Easing value selects it; call it directly. InOut has
// no pinned ends, so it misses 0 and 1 by about 0.0005.
class Elastic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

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

// Bounce easing: four parabolic hops of falling height.
class Bounce {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
