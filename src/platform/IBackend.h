#pragma once

#include <vector>

#include "platform/InputEvent.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class Resources;
class Stage;

// What the runtime needs from a window system: the screen, its input and a place to draw.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Screen size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    // Appends the input that arrived since the last call.
    virtual void PollInput(std::vector<InputEvent>& out) = 0;
    // Draws the live tree; a headless backend draws only when asked for a picture.
    virtual void Present(const Stage& stage, Resources& resources) = 0;
};

}  // namespace Vantry::Platform
