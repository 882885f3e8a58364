#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 1: rotation about the screen normal, degrees.
class TweenRotationData : public ITweenTargetData {};

}  // namespace Vantry::Tween
