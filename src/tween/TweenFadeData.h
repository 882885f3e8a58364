#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 1: alpha, 0..1.
class TweenFadeData : public ITweenTargetData {};

}  // namespace Vantry::Tween
