#pragma once

#include "platform/Vector2.h"

namespace Vantry::Platform {

enum class PointerEventKind { Down = 0, Up = 1, Click = 2, BeginDrag = 3, Drag = 4, EndDrag = 5 };
inline constexpr int kPointerEventKindCount = 6;

// One pointer event as a node receives it. Positions are screen pixels, origin lower-left, y up.
struct PointerEventData {
    int pointerId = 0;  // -1 for the mouse, the finger's id for a touch
    Vector2 position;
    Vector2 delta;  // movement since the pointer's previous event
    Vector2 pressPosition;
    bool dragging = false;
};

}  // namespace Vantry::Platform
