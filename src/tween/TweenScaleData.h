#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 2: local scale x, y.
class TweenScaleData : public ITweenTargetData {};

}  // namespace Vantry::Tween
