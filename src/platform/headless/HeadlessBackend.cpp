/*
 * Queues scripted input for the game and draws frames into memory on request. Down, Move, Up and
 * PressKey append to one queue, which PollInput hands over and empties. Capture makes its canvas
 * when first needed and replaces it when the rounded screen size changes; SaveScreenshot goes
 * through Capture, while PictureRenderer and PictureCounts look at whichever canvas is held at
 * that moment.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cmath>

#include "platform/headless/Picture.h"
#include "platform/headless/SoftwareCanvas.h"
#include "platform/sdl/PictureDiskCache.h"

namespace Vantry::Platform {

HeadlessBackend::HeadlessBackend(Vector2 screen) : m_screen(screen) {}

HeadlessBackend::~HeadlessBackend() = default;

// Appends behind whatever `out` already holds, in the order the events were queued. Clearing the
// queue afterwards is what makes each event arrive once.
void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
    out.insert(out.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

void HeadlessBackend::Down(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerDown, finger, pos, Key::Unknown});
}

void HeadlessBackend::Move(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerMove, finger, pos, Key::Unknown});
}

void HeadlessBackend::Up(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerUp, finger, pos, Key::Unknown});
}

// A key belongs to no pointer, hence finger -1. Just the press is queued; no release follows it.
void HeadlessBackend::PressKey(Key key) {
    m_queue.push_back({InputEvent::Type::KeyDown, -1, {}, key});
}

bool HeadlessBackend::Capture(const Stage& stage, Picture& out, std::string* error) {
    const float w = std::round(m_screen.x);
    const float h = std::round(m_screen.y);
    // The size is rounded before this test, so 1279.6 gives a picture 1280 wide and 0.4 is
    // refused. Testing for "not in range" also refuses NaN, which fails every comparison, before
    // the casts to int below.
    if (!(w >= 1 && h >= 1 && w <= 16384 && h <= 16384)) {
        if (error != nullptr) {
            *error = "screen size out of range for a picture";
        }
        return false;
    }
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    if (!m_canvas || m_canvas->Width() != width || m_canvas->Height() != height) {
        // The old canvas goes before the new one is made, so a failed Create leaves none:
        // PictureRenderer then returns null and the next Capture tries again.
        m_canvas.reset();
        std::string why;
        m_canvas = SoftwareCanvas::Create(width, height, why);
        if (!m_canvas) {
            if (error != nullptr) {
                *error = why;
            }
            return false;
        }
        if (!m_pictureCache.empty()) {
            m_canvas->Renderer().SpriteTextures().SetDiskCache(
                std::make_unique<PictureDiskCache>(m_pictureCache));
        }
        if (!m_textCache.empty()) {
            m_canvas->Renderer().TextTextures().SetDiskCache(std::make_unique<PictureDiskCache>(m_textCache));
        }
    }
    return m_canvas->Render(stage, out, error);
}

bool HeadlessBackend::SaveScreenshot(const Stage& stage, Resources&, const std::string& pngPath,
                                     std::string* error) {
    Picture p;
    return Capture(stage, p, error) && p.SavePng(pngPath, error);
}

StageRenderer* HeadlessBackend::PictureRenderer() {
    return m_canvas ? &m_canvas->Renderer() : nullptr;
}

HeadlessBackend::PictureWork HeadlessBackend::PictureCounts() const {
    PictureWork work;
    // With no canvas, nothing has been drawn and the counts stay 0.
    if (!m_canvas) {
        return work;
    }
    const SpriteTextureCache& sprites = m_canvas->Renderer().SpriteTextures();
    work.rasterised = sprites.RasteriseCount();
    // The disk counts stay 0 when no cache folder was set as this canvas was made.
    if (const PictureDiskCache* disk = sprites.DiskCache()) {
        work.fromCache = disk->Loads();
        work.cacheRejects = disk->Rejects();
        work.cacheStores = disk->Stores();
    }
    const TextTextureCache& texts = m_canvas->Renderer().TextTextures();
    work.textLaidOut = texts.LayoutCount();
    if (const PictureDiskCache* disk = texts.DiskCache()) {
        work.textFromCache = disk->Loads();
    }
    return work;
}

}  // namespace Vantry::Platform
