#pragma once

namespace Vantry::Tween {

// Elastic easing (period 0.4, amplitude 1). No Easing value selects it; call it directly. InOut has
// no pinned ends, so it misses 0 and 1 by about 0.0005.
class Elastic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Vantry::Tween
