#pragma once

#include "platform/Key.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

// A raw input event from a backend, in screen pixels (origin lower-left, y up).
struct InputEvent {
    // Quit: the window is closed or the system ends the app. Background: the app is sent to the background
    // (and may be ended there without another word).
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Quit, Background };
    Type type = Type::PointerMove;
    int pointerId = -1;
    Vector2 position;
    Key key = Key::Unknown;
};

}  // namespace Vantry::Platform
