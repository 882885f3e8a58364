#pragma once

#include <cmath>

#include "platform/Vector2.h"
#include "pretend/input/SwipeAxis.h"

namespace Vantry::UI {

// One swipe report: the movement since the previous pointer event, the current position and where the
// pointer went down, all in screen pixels.
struct SwipeEventData {
    SwipeEventData() = default;
    SwipeEventData(Platform::Vector2 delta, Platform::Vector2 pos) : Delta(delta), Pos(pos), PressPos(pos) {}
    SwipeEventData(Platform::Vector2 delta, Platform::Vector2 pos, Platform::Vector2 pressPos)
        : Delta(delta), Pos(pos), PressPos(pressPos) {}

    // Equal magnitudes, a zero delta included, count as vertical.
    SwipeAxis Axis() const {
        return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
    }
    // -1, 0 or 1. Vertical is negated so that an upward movement (y up) gives -1.
    int Direction() const {
        if (Axis() == SwipeAxis::Horizontal) {
            return Sign(Delta.x);
        }
        return -Sign(Delta.y);
    }

    Platform::Vector2 Delta;
    Platform::Vector2 Pos;
    // Lets a listener keep the pressed point under the finger, whatever the dead zone held back.
    Platform::Vector2 PressPos;

private:
    static int Sign(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }
};

}  // namespace Vantry::UI
