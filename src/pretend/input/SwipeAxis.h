/*
 * Names the two axes that a swipe can be sorted into.
 */
#pragma once

#include <cstdint>

namespace Vantry::UI {

enum class SwipeAxis : std::int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace Vantry::UI
