#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/IBackend.h"
#include "platform/sdl/SdlBackendOptions.h"
#include "platform/sdl/SdlInputMapper.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StageRenderer.h"

namespace Vantry::Platform {

// A real window: SDL video, an accelerated renderer (software when there is none), mouse, touch and keys.
class SdlBackend : public IBackend {
public:
    // None, with a one-line reason, when there is no display or no window or renderer can be made.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& reason);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The drawable size in pixels (larger than the window's size on a high-density display).
    Vector2 ScreenSize() const override;
    void PollInput(std::vector<InputEvent>& out) override;
    // Clears to the background, draws the stage and shows the frame.
    void Present(const Stage& stage, Resources& resources) override;
    // The last size the window had while it was not full screen, and whether it is now.
    std::optional<WindowPlacement> Placement() const override;
    // F11 does this too.
    void ToggleFullscreen();

    // Writes the next presented frame to a PNG file as well.
    void SaveNextFrame(std::string pngPath) { m_screenshotPath = std::move(pngPath); }
    StageRenderer& Renderer() { return *m_stageRenderer; }
    // Name of the SDL render driver in use ("opengl", "software"...).
    const std::string& RendererName() const { return m_rendererName; }

private:
    SdlBackend() = default;
    void WriteScreenshot();
    bool IsFullscreen() const;
    void NoteWindowedSize();

    bool m_videoStarted = false;
    SdlPtr<SDL_Window> m_window;
    SdlPtr<SDL_Renderer> m_renderer;
    std::unique_ptr<StageRenderer> m_stageRenderer;
    SdlInputMapper m_input;
    std::string m_rendererName;
    std::string m_screenshotPath;
    int m_windowedWidth = 0;
    int m_windowedHeight = 0;
};

}  // namespace Vantry::Platform
