#pragma once

#include "tween/ITweenTargetData.h"

namespace Vantry::Tween {

// Values: 1: progress of a frame animation; the running node index is what counts.
class TweenAnimData : public ITweenTargetData {};

}  // namespace Vantry::Tween
