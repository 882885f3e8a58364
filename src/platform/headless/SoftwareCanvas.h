#pragma once

#include <memory>
#include <string>

#include "platform/Vector2.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StageRenderer.h"

namespace Vantry::Platform {

class Picture;
class Stage;

// Draws frames into memory through SDL's software renderer: no window and no video system needed.
class SoftwareCanvas {
public:
    // None, with the reason in `error`, when the surface or the renderer cannot be made.
    static std::unique_ptr<SoftwareCanvas> Create(int width, int height, std::string& error);
    ~SoftwareCanvas();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Clears, draws the stage and reads the frame back.
    bool Render(const Stage& stage, Picture& out, std::string* error = nullptr);
    StageRenderer& Renderer() { return *m_stageRenderer; }

private:
    SoftwareCanvas() = default;

    int m_width = 0;
    int m_height = 0;
    SdlPtr<SDL_Surface> m_surface;
    SdlPtr<SDL_Renderer> m_renderer;
    std::unique_ptr<StageRenderer> m_stageRenderer;
};

}  // namespace Vantry::Platform
