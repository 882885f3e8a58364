// A frame of the bathroom (update and render through the software renderer at 1280x800) against a bare SDL
// program drawing the same rectangles and pictures with the cheapest calls SDL offers: opaque fills without
// blending, pictures rasterised once at the size drawn in the target's format and copied one to one. Also
// update alone against render alone.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "game/GameBehaviours.h"
#include "platform/Affine2D.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StageRenderer.h"

using namespace Vantry::Platform;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr float kDt = 1.0f / 60.0f;
// Frames drawn before measuring: well past the sprite cache's settling.
constexpr int kWarmFrames = 32;

struct Room {
    Room() : backend({kWidth, kHeight}) {
        folder = std::filesystem::temp_directory_path() / "scour-bench-frame";
        std::filesystem::create_directories(folder);
        RuntimeOptions opts;
        opts.assetRoots = {SCOUR_ASSETS_DIR, SCOUR_BUILD_ASSETS_DIR};
        opts.dataFolder = folder;
        opts.echoLog = false;
        runtime = std::make_unique<Runtime>(opts, backend);
        Ostrel::Cleaning::RegisterAllBehaviours(runtime->Registry());
        ok = runtime->Boot() && runtime->Scenes().LoadNow("Bathroom");
        // Let the entrance settle.
        for (int i = 0; ok && i < 240; ++i) {
            runtime->Step(kDt);
        }
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        stageRenderer = std::make_unique<StageRenderer>(renderer.get());
        // Steady frames are measured: the pictures are rasterised, and settled at the sizes drawn.
        for (int i = 0; ok && i < kWarmFrames; ++i) {
            runtime->Step(kDt);
            Render();
        }
    }
    ~Room() {
        stageRenderer.reset();
        renderer.reset();
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Render() {
        stageRenderer->Clear();
        stageRenderer->Draw(runtime->GetStage(), {static_cast<float>(kWidth), static_cast<float>(kHeight)});
        SDL_RenderFlush(renderer.get());
    }

    std::filesystem::path folder;
    HeadlessBackend backend;
    std::unique_ptr<Runtime> runtime;
    bool ok = false;
    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    std::unique_ptr<StageRenderer> stageRenderer;
};

Room& TheRoom() {
    static Room room;
    return room;
}

// What the bare program draws: the room's rectangles and pictures as they stand, axis-aligned.
struct BareDraw {
    SDL_Rect rect{};
    Uint32 color = 0;
    Uint8 alpha = 255;
    SdlPtr<SDL_Surface> picture;
};

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Collect(const Node& node, const Affine2D& parent, float alpha, std::vector<BareDraw>& out) {
    if (!node.IsActiveSelf()) {
        return;
    }
    const Affine2D world = parent * node.Rect().LocalToParent();
    if (const GroupAlpha* g = node.GetGroupAlpha()) {
        alpha *= std::clamp(g->Alpha(), 0.0f, 1.0f);
    }
    if (!(alpha > 0.0f)) {
        return;
    }
    if (const Image* image = node.GetImage()) {
        const Rect local = node.Rect().LocalRect();
        const Vector2 a = world.Apply({local.x, local.y});
        const Vector2 b = world.Apply({local.XMax(), local.YMax()});
        BareDraw d;
        d.rect = {static_cast<int>(std::lround(std::min(a.x, b.x))),
                  static_cast<int>(std::lround(kHeight - std::max(a.y, b.y))),
                  static_cast<int>(std::lround(std::fabs(b.x - a.x))),
                  static_cast<int>(std::lround(std::fabs(b.y - a.y)))};
        const Color c = image->GetColor();
        d.alpha = Byte(c.a * alpha);
        if (d.rect.w > 0 && d.rect.h > 0 && d.alpha > 0) {
            if (const Sprite* sprite = image->GetSprite()) {
                SdlPtr<SDL_Surface> raw;
                if (sprite->IsVector()) {
                    if (SDL_RWops* rw = SDL_RWFromFile(sprite->File().c_str(), "rb")) {
                        raw.reset(IMG_LoadSizedSVG_RW(rw, d.rect.w, d.rect.h));
                        SDL_RWclose(rw);
                    }
                } else {
                    raw.reset(IMG_Load(sprite->File().c_str()));
                }
                if (raw) {
                    SdlPtr<SDL_Surface> argb(
                        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                    d.picture.reset(
                        SDL_CreateRGBSurfaceWithFormat(0, d.rect.w, d.rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
                    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
                    SDL_BlitScaled(argb.get(), nullptr, d.picture.get(), nullptr);
                    SDL_SetSurfaceBlendMode(d.picture.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetSurfaceAlphaMod(d.picture.get(), d.alpha);
                    out.push_back(std::move(d));
                }
            } else {
                d.color = (static_cast<Uint32>(d.alpha) << 24) | (static_cast<Uint32>(Byte(c.r)) << 16) |
                          (static_cast<Uint32>(Byte(c.g)) << 8) | Byte(c.b);
                out.push_back(std::move(d));
            }
        }
    }
    for (const auto& child : node.Children()) {
        Collect(*child, world, alpha, out);
    }
}

// One call each per iteration, apart from the setup, so that instruction counts can be taken of them alone
// (valgrind --tool=callgrind --toggle-collect='*FrameOnce*'); the counts of calls are printed at the end.
long g_calls[4] = {0, 0, 0, 0};

[[gnu::noinline]] void FrameOnce(Room& room) {
    ++g_calls[0];
    room.runtime->Step(kDt);
    room.Render();
}
[[gnu::noinline]] void UpdateOnce(Room& room) {
    ++g_calls[1];
    room.runtime->Step(kDt);
}
[[gnu::noinline]] void RenderOnce(Room& room) {
    ++g_calls[2];
    room.Render();
}

void BM_Frame(benchmark::State& state) {
    Room& room = TheRoom();
    if (!room.ok) {
        state.SkipWithError("the bathroom does not load");
        return;
    }
    for (auto _ : state) {
        FrameOnce(room);
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_UpdateOnly(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        UpdateOnce(room);
    }
}
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond);

void BM_RenderOnly(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        RenderOnce(room);
    }
}
BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void BareOnce(Room& room, std::vector<BareDraw>& draws) {
    ++g_calls[3];
    SDL_Surface* target = room.surface.get();
    SDL_FillRect(target, nullptr, 0xFF000000u);
    for (BareDraw& d : draws) {
        if (d.picture) {
            SDL_Rect r = d.rect;
            SDL_BlitSurface(d.picture.get(), nullptr, target, &r);
        } else if (d.alpha == 255) {
            SDL_FillRect(target, &d.rect, d.color);
        } else {
            // SDL blends a fill on a surface only through a renderer.
            SDL_SetRenderDrawBlendMode(room.renderer.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(room.renderer.get(), static_cast<Uint8>(d.color >> 16),
                                   static_cast<Uint8>(d.color >> 8), static_cast<Uint8>(d.color), d.alpha);
            SDL_RenderFillRect(room.renderer.get(), &d.rect);
            SDL_RenderFlush(room.renderer.get());
        }
    }
}

void BM_BareSdlFrame(benchmark::State& state) {
    Room& room = TheRoom();
    std::vector<BareDraw> draws;
    for (const auto& root : room.runtime->GetStage().Roots()) {
        Collect(*root, Affine2D::Identity(), 1.0f, draws);
    }
    for (auto _ : state) {
        BareOnce(room, draws);
    }
    state.counters["draws"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_Frame", "BM_BareSdlFrame", "frame against the bare SDL program");
    reporter.PrintRatio("BM_UpdateOnly", "BM_RenderOnly", "update against render");
    std::printf("calls: frame %ld, update %ld, render %ld, bare %ld\n", g_calls[0], g_calls[1], g_calls[2],
                g_calls[3]);
    benchmark::Shutdown();
    return 0;
}
