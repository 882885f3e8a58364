#pragma once

#include <optional>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class Resources;
class Stage;

// How a window sits: its size when it is not full screen (in the window system's units) and whether it is.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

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
    // None for a backend without a window.
    virtual std::optional<WindowPlacement> Placement() const { return std::nullopt; }
};

}  // namespace Vantry::Platform
