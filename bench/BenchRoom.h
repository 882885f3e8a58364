#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Affine2D.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StageRenderer.h"

namespace Vantry::Platform {
class Node;
}  // namespace Vantry::Platform

namespace Scour::Bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr float kDt = 1.0f / 60.0f;
// Frames drawn before measuring: well past the sprite cache's settling.
constexpr int kWarmFrames = 32;

// The room measured: SCOUR_BENCH_ROOM, the bathroom when unset.
std::string RoomName();

// The room's scene text with every pretend object below its screens there `copies` times (the copies'
// nodes renamed, so their objects have ids of their own); `objects` is how many there are then.
std::string SceneWithCopies(const std::string& room, int copies, int& objects, std::string& error);

// The game booted headless at 1280x800 with a software renderer of its own, showing `scene` (with
// `copies` times its objects) after its entrance settled and kWarmFrames frames were drawn.
struct Room {
    explicit Room(const std::string& scene, int copies = 1);
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    void Render();

    std::filesystem::path folder;
    std::string error;
    int objects = 0;
    Vantry::Platform::HeadlessBackend backend;
    std::unique_ptr<Vantry::Platform::Runtime> runtime;
    bool ok = false;
    Vantry::Platform::SdlPtr<SDL_Surface> surface;
    Vantry::Platform::SdlPtr<SDL_Renderer> renderer;
    std::unique_ptr<Vantry::Platform::StageRenderer> stageRenderer;
};

// A picture file (SVG when `vector`) at exactly `width` x `height` in the software target's format; none
// when it does not decode.
Vantry::Platform::SdlPtr<SDL_Surface> PictureAt(const std::string& file, bool vector, int width, int height);

// What a bare program draws for a node: its rectangle, axis-aligned as it stands, filled or with its
// picture rasterised at that size.
struct BareDraw {
    SDL_Rect rect{};
    Uint32 color = 0;
    Uint8 alpha = 255;
    // The picture's file, empty for a fill; kept by name, so the draw outlives the scene it came from.
    std::string file;
    bool vector = false;
    Vantry::Platform::SdlPtr<SDL_Surface> picture;
};

// The draws of a subtree in drawing order; with `rasterise` false pictures are left to be made later.
void Collect(const Vantry::Platform::Node& node, const Vantry::Platform::Affine2D& parent, float alpha,
             std::vector<BareDraw>& out, bool rasterise = true);

}  // namespace Scour::Bench
