#pragma once

#include <functional>

namespace Vantry::Tween {

// Called when a tween or a group of tweens has finished.
using OnCompleteCallback = std::function<void()>;

}  // namespace Vantry::Tween
