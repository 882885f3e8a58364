#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 4: red, green, blue, alpha, 0..1.
class TweenColorData : public ITweenTargetData {};

}  // namespace Vantry::Tween
