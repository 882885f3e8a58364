// A frame of a room (update and render through the software renderer at 1280x800) against a bare SDL
// program drawing the same rectangles and pictures with the cheapest calls SDL offers: opaque fills without
// blending, pictures rasterised once at the size drawn in the target's format and copied one to one. Also
// update alone against render alone, as the room is and with ten times its objects. The room is
// SCOUR_BENCH_ROOM (the bathroom when unset).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchRoom.h"
#include "RatioReporter.h"
#include "platform/Node.h"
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
    reporter.PrintRatio("BM_UpdateOnlyTenfold", "BM_RenderOnlyTenfold",
                        "update against render, ten times the objects");
    std::printf("room: %s\n", RoomName().c_str());
    std::printf("calls: frame %ld, update %ld, render %ld, bare %ld\n", g_calls[0], g_calls[1], g_calls[2],
                g_calls[3]);
    benchmark::Shutdown();
    return 0;
}
