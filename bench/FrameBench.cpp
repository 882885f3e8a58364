// A frame of a room (update and render through the software renderer at 1280x800) against a bare SDL
// program drawing the same rectangles and pictures with the cheapest calls SDL offers: opaque fills without
// blending, pictures rasterised once at the size drawn in the target's format and copied one to one. Also
// update alone against render alone, as the room is and with ten times its objects. The room is
// SCOUR_BENCH_ROOM (the bathroom when unset). And render alone with the room's spots wobbling against it
// upright.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <vector>

#include "BenchRoom.h"
#include "RatioReporter.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

using namespace Vantry::Platform;
using namespace Scour::Bench;

namespace {

Room& TheRoom() {
    static Room room(RoomName());
    return room;
}

Room& TheCrowdedRoom() {
    static Room room(RoomName(), 10);
    return room;
}

// One call each per iteration, apart from the setup, so that instruction counts can be taken of them alone
// (valgrind --tool=callgrind --toggle-collect='*FrameOnce*'); the counts of calls are printed at the end.
long g_calls[5] = {0, 0, 0, 0, 0};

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

// The room's spots (the sprites named spot...), which wobble when they are rubbed.
void CollectSpots(Node& node, std::vector<Node*>& out) {
    if (const Image* image = node.GetImage()) {
        if (const Sprite* sprite = image->GetSprite();
            sprite != nullptr && sprite->Name().rfind("spot", 0) == 0) {
            out.push_back(&node);
        }
    }
    for (const auto& child : node.Children()) {
        CollectSpots(*child, out);
    }
}

// A rub's wobble: out to 12 degrees, over to -10 and back, a frame a step.
constexpr float kWobble[] = {0, 2, 4, 6, 8, 10, 12, 10, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -8, -6, -4, -2};

[[gnu::noinline]] void WobbleOnce(Room& room) {
    ++g_calls[4];
    room.Render();
}

void BM_Frame(benchmark::State& state) {
    Room& room = TheRoom();
    if (!room.ok) {
        state.SkipWithError(("the room does not load: " + room.error).c_str());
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

// Render alone with every spot turned as in a wobble that goes on and on; against BM_RenderOnly, and
// against the same with every turned sprite turned as it is drawn (no turned copies kept).
void Wobbling(benchmark::State& state, bool turnedCopies) {
    Room& room = TheRoom();
    room.stageRenderer->SetTurnedCopies(turnedCopies);
    std::vector<Node*> spots;
    for (const auto& root : room.runtime->GetStage().Roots()) {
        CollectSpots(*root, spots);
    }
    if (!room.ok || spots.empty()) {
        state.SkipWithError("the room does not load or has no spots");
        return;
    }
    std::vector<float> upright;
    for (Node* n : spots) {
        upright.push_back(n->Rect().LocalRotation());
    }
    size_t step = 0;
    for (auto _ : state) {
        const float angle = kWobble[step++ % std::size(kWobble)];
        for (size_t i = 0; i < spots.size(); ++i) {
            spots[i]->Rect().SetLocalRotation(upright[i] + angle);
        }
        WobbleOnce(room);
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        spots[i]->Rect().SetLocalRotation(upright[i]);
    }
    room.stageRenderer->SetTurnedCopies(true);
    state.counters["spots"] = static_cast<double>(spots.size());
}

void BM_RenderWobbling(benchmark::State& state) {
    Wobbling(state, true);
}
BENCHMARK(BM_RenderWobbling)->Unit(benchmark::kMillisecond);

void BM_RenderWobblingTurnedEachDraw(benchmark::State& state) {
    Wobbling(state, false);
}
BENCHMARK(BM_RenderWobblingTurnedEachDraw)->Unit(benchmark::kMillisecond);

void BM_UpdateOnlyTenfold(benchmark::State& state) {
    Room& room = TheCrowdedRoom();
    if (!room.ok) {
        state.SkipWithError(("the room with ten times its objects does not load: " + room.error).c_str());
        return;
    }
    state.counters["objects"] = static_cast<double>(room.objects);
    for (auto _ : state) {
        UpdateOnce(room);
    }
}
BENCHMARK(BM_UpdateOnlyTenfold)->Unit(benchmark::kMillisecond);

void BM_RenderOnlyTenfold(benchmark::State& state) {
    Room& room = TheCrowdedRoom();
    if (!room.ok) {
        state.SkipWithError(("the room with ten times its objects does not load: " + room.error).c_str());
        return;
    }
    for (auto _ : state) {
        RenderOnce(room);
    }
}
BENCHMARK(BM_RenderOnlyTenfold)->Unit(benchmark::kMillisecond);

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
    reporter.PrintRatio("BM_RenderWobbling", "BM_RenderOnly",
                        "render with the spots wobbling against upright");
    reporter.PrintRatio("BM_RenderWobbling", "BM_RenderWobblingTurnedEachDraw",
                        "render with the spots wobbling against the same turned at every draw");
    reporter.PrintRatio("BM_UpdateOnlyTenfold", "BM_RenderOnlyTenfold",
                        "update against render, ten times the objects");
    std::printf("room: %s\n", RoomName().c_str());
    std::printf("calls: frame %ld, update %ld, render %ld, bare %ld, wobbling %ld\n", g_calls[0], g_calls[1],
                g_calls[2], g_calls[3], g_calls[4]);
    benchmark::Shutdown();
    return 0;
}
