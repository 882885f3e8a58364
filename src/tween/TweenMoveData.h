#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 2: anchored x, y of the layout rectangle.
class TweenMoveData : public ITweenTargetData {};

}  // namespace Vantry::Tween
