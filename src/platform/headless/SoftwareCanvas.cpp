/*
 * Draws a stage into a memory surface and copies the result into a Picture. Create builds a chain
 * of surface, SDL renderer and StageRenderer, each made from the one before, and returns a canvas
 * only when the chain is complete. Render can therefore use all of it without checks, as often as
 * wanted.
 */
#include "platform/headless/SoftwareCanvas.h"

#include "platform/Stage.h"
#include "platform/headless/Picture.h"

namespace Vantry::Platform {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "picture size out of range: " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    // Linear scaling, as on screen.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SoftwareCanvas> c(new SoftwareCanvas());
    c->m_width = width;
    c->m_height = height;
    c->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (c->m_surface) {
        // A surface that could not be made leaves the renderer empty as well, so the one test
        // below covers both failures.
        c->m_renderer.reset(SDL_CreateSoftwareRenderer(c->m_surface.get()));
    }
    if (!c->m_renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    c->m_stageRenderer = std::make_unique<StageRenderer>(c->m_renderer.get());
    return c;
}

SoftwareCanvas::~SoftwareCanvas() {
    // Textures go before their renderer, the renderer before its surface.
    m_stageRenderer.reset();
    // The surface is freed after this body, when the members are destroyed.
    m_renderer.reset();
}

bool SoftwareCanvas::Render(const Stage& stage, Picture& out, std::string* error) {
    m_stageRenderer->Clear();
    m_stageRenderer->Draw(stage, {static_cast<float>(m_width), static_cast<float>(m_height)});
    // A fresh picture takes the pixels, so `out` is untouched when reading fails. SDL converts
    // from the surface's ARGB8888 to RGBA32 here. Rows are packed, so the pitch is m_width * 4, or
    // 5120 bytes at a width of 1280.
    Picture p(m_width, m_height);
    // Reading back also runs the queued drawing.
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, p.Bytes().data(),
                             m_width * 4) != 0) {
        if (error != nullptr) {
            *error = std::string("cannot read the frame: ") + SDL_GetError();
        }
        return false;
    }
    out = std::move(p);
    return true;
}

}  // namespace Vantry::Platform
