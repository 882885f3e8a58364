#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/headless/Picture.h"

namespace Vantry::Platform {

namespace {

// SDL's message, on one line.
std::string SdlError() {
    std::string s = SDL_GetError();
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s.empty() ? "unknown SDL error" : s;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string& reason) {
    // Touches come as fingers only; the copies SDL would make as mouse events would be a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The Back key of a phone arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    // Probing for a Wayland compositor that is not there prints a line of its own; skip it when none is
    // named.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (wayland == nullptr || wayland[0] == '\0')) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }

    std::unique_ptr<SdlBackend> b(new SdlBackend());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = "no display: no window system to open a window on (" + SdlError() + ")";
        return nullptr;
    }
    b->m_videoStarted = true;
    // With no window system SDL falls back to drivers that draw nowhere; the game would then run unseen.
    // They are fine only when asked for by name (tests do that).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") &&
        (asked == nullptr || std::string(asked).find(driver) == std::string::npos)) {
        reason =
            "no display: no window system to open a window on (SDL found only its " + driver + " driver)";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const int w = std::clamp(options.width, 64, 16384);
    const int h = std::clamp(options.height, 64, 16384);
    b->m_window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!b->m_window) {
        reason = "cannot open a window: " + SdlError();
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    b->m_renderer.reset(SDL_CreateRenderer(b->m_window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!b->m_renderer) {
        b->m_renderer.reset(SDL_CreateRenderer(b->m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!b->m_renderer) {
        reason = "cannot make a renderer: " + SdlError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->m_renderer.get(), &info) == 0 && info.name != nullptr) {
        b->m_rendererName = info.name;
    }
    b->m_windowedWidth = w;
    b->m_windowedHeight = h;
    b->m_stageRenderer = std::make_unique<StageRenderer>(b->m_renderer.get());
    if (!options.pictureCache.empty()) {
        b->m_stageRenderer->SpriteTextures().SetDiskCache(
            std::make_unique<PictureDiskCache>(options.pictureCache));
    }
    if (!options.textCache.empty()) {
        b->m_stageRenderer->TextTextures().SetDiskCache(
            std::make_unique<PictureDiskCache>(options.textCache));
    }
    Log::Info("window " + std::to_string(w) + "x" + std::to_string(h) + ", renderer " + b->m_rendererName);
    return b;
}

SdlBackend::~SdlBackend() {
    // Textures before the renderer, the renderer before the window, the window before the video system.
    m_stageRenderer.reset();
    m_renderer.reset();
    m_window.reset();
    if (m_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Vector2 SdlBackend::ScreenSize() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(m_window.get(), &w, &h);
    }
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

void SdlBackend::PollInput(std::vector<InputEvent>& out) {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(m_window.get(), &ww, &wh);
    m_input.SetSizes({static_cast<float>(ww), static_cast<float>(wh)}, ScreenSize());
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && ev.key.repeat == 0) {
            ToggleFullscreen();
        } else {
            m_input.Map(ev, out);
        }
    }
    NoteWindowedSize();
}

bool SdlBackend::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::NoteWindowedSize() {
    // A minimised or full-screen window's size is not the one to come back to.
    const Uint32 flags = SDL_GetWindowFlags(m_window.get());
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_window.get(), &w, &h);
    if (w >= 64 && h >= 64) {
        m_windowedWidth = w;
        m_windowedHeight = h;
    }
}

std::optional<WindowPlacement> SdlBackend::Placement() const {
    return WindowPlacement{m_windowedWidth, m_windowedHeight, IsFullscreen()};
}

void SdlBackend::ToggleFullscreen() {
    NoteWindowedSize();
    const bool full = IsFullscreen();
    if (SDL_SetWindowFullscreen(m_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("cannot switch full screen: " + SdlError());
        return;
    }
    // Back in a window at the size it had: the screen's size must not become the one remembered.
    if (full) {
        SDL_SetWindowSize(m_window.get(), m_windowedWidth, m_windowedHeight);
    }
}

void SdlBackend::Present(const Stage& stage, Resources&) {
    m_stageRenderer->Clear();
    m_stageRenderer->Draw(stage, ScreenSize());
    if (!m_screenshotPath.empty()) {
        WriteScreenshot();
    }
    SDL_RenderPresent(m_renderer.get());
}

void SdlBackend::WriteScreenshot() {
    const Vector2 size = ScreenSize();
    Picture p(static_cast<int>(size.x), static_cast<int>(size.y));
    std::string error;
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, p.Bytes().data(),
                             p.Width() * 4) != 0) {
        Log::Warning("cannot read the frame: " + SdlError());
    } else if (!p.SavePng(m_screenshotPath, &error)) {
        Log::Warning("cannot write the screenshot: " + error);
    } else {
        Log::Info("screenshot written to " + m_screenshotPath);
    }
    m_screenshotPath.clear();
}

}  // namespace Vantry::Platform
