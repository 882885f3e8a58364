#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 1: a number shown as text.
class TweenNumberData : public ITweenTargetData {};

}  // namespace Vantry::Tween
