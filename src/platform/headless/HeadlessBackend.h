#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/IBackend.h"

namespace Vantry::Platform {

class Picture;
class SoftwareCanvas;
class StageRenderer;

// No window: a fixed screen size, input scripted by the caller, and pictures of a frame on request. Nothing
// of SDL is touched until the first picture is asked for.
class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(Vector2 screen = {1280, 800});
    ~HeadlessBackend() override;

    Vector2 ScreenSize() const override { return m_screen; }
    void SetScreenSize(Vector2 s) { m_screen = s; }
    void PollInput(std::vector<InputEvent>& out) override;
    void Present(const Stage&, Resources&) override {}

    // Scripted input, delivered at the next frame. Positions are screen pixels, origin lower-left, y up.
    void Down(Vector2 pos, int finger = 0);
    void Move(Vector2 pos, int finger = 0);
    void Up(Vector2 pos, int finger = 0);
    void PressKey(Key key);
    void Queue(const InputEvent& ev) { m_queue.push_back(ev); }

    // Draws the stage as it is now, at the screen size, through a software renderer (the same drawing as
    // on screen). The renderer and its textures are kept between pictures while the screen size stays.
    // False, with the reason in `error`, when it cannot.
    bool Capture(const Stage& stage, Picture& out, std::string* error = nullptr);
    // Captures and writes the picture as a PNG file.
    bool SaveScreenshot(const Stage& stage, Resources& resources, const std::string& pngPath,
                        std::string* error = nullptr);
    // The renderer of the last picture (its texture caches); none before the first.
    StageRenderer* PictureRenderer();

    // Keeps rasterised pictures in `folder` between runs, as the window does; empty keeps none. Applies
    // from the next renderer made (the first picture, or one at a new screen size).
    void SetPictureCache(std::filesystem::path folder) { m_pictureCache = std::move(folder); }
    // Keeps rendered text in `folder` between runs, as the window does; empty keeps none. Applies as above.
    void SetTextCache(std::filesystem::path folder) { m_textCache = std::move(folder); }
    // What the pictures drawn so far by the current renderer cost.
    struct PictureWork {
        // Vector files rasterised.
        int rasterised = 0;
        // Pictures read back from the disk cache, cache files found unsound, and cache files written.
        int fromCache = 0;
        int cacheRejects = 0;
        int cacheStores = 0;
        // Texts laid out by SDL2_ttf, and read back from the text's disk cache.
        int textLaidOut = 0;
        int textFromCache = 0;
    };
    PictureWork PictureCounts() const;

private:
    Vector2 m_screen;
    std::filesystem::path m_pictureCache;
    std::filesystem::path m_textCache;
    std::vector<InputEvent> m_queue;
    std::unique_ptr<SoftwareCanvas> m_canvas;
};

}  // namespace Vantry::Platform
