#pragma once

#include "platform/Vector2.h"
#include "pretend/input/CListeners.h"
#include "pretend/input/SwipeEventData.h"

namespace Vantry::UI {

// The listener lists of the gesture handler, one per gesture report.
using OnTap = CListeners<Platform::Vector2>;
using OnStartSwipe = CListeners<const SwipeEventData&>;
using OnSwiping = CListeners<const SwipeEventData&>;
using OnEndSwipe = CListeners<const SwipeEventData&>;
using OnStartPress = CListeners<>;
using OnPressing = CListeners<float>;
using OnEndPress = CListeners<float>;

}  // namespace Vantry::UI
