// Switching from the lobby to a room up to the room's first drawn frame, against making the textures of
// that frame alone: each picture the room draws rasterised at the size drawn and made a texture of the
// renderer. Every switch starts from a fresh game showing the lobby, whose renderer holds no texture of the
// room yet. The room is SCOUR_BENCH_ROOM (the bathroom when unset).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BenchRoom.h"
#include "RatioReporter.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Stage.h"

using namespace Vantry::Platform;
using namespace Scour::Bench;

namespace {

using Clock = std::chrono::steady_clock;

// The measured switch, in a function of its own so that callgrind can count it alone
// (--toggle-collect='*SwitchOnce*').
[[gnu::noinline]] bool SwitchOnce(Room& lobby, const std::string& room, std::string& error) {
    if (!lobby.runtime->Scenes().LoadNow(room, &error)) {
        return false;
    }
    lobby.runtime->Step(kDt);
    lobby.Render();
    return true;
}

void BM_LobbyToRoom(benchmark::State& state) {
    const std::string room = RoomName();
    for (auto _ : state) {
        Room lobby("Lobby");
        if (!lobby.ok) {
            state.SkipWithError(("the lobby does not load: " + lobby.error).c_str());
            return;
        }
        const auto start = Clock::now();
        std::string error;
        if (!SwitchOnce(lobby, room, error)) {
            state.SkipWithError(("the room does not load: " + error).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_LobbyToRoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The pictures of the room's first frame, each file at each size once, as the renderer's cache keeps them.
std::vector<BareDraw> FirstFramePictures(std::string& error) {
    Room lobby("Lobby");
    std::vector<BareDraw> out;
    if (!lobby.ok || !lobby.runtime->Scenes().LoadNow(RoomName(), &error)) {
        error = "the room does not load: " + lobby.error + error;
        return out;
    }
    lobby.runtime->Step(kDt);
    std::vector<BareDraw> draws;
    for (const auto& root : lobby.runtime->GetStage().Roots()) {
        Collect(*root, Affine2D::Identity(), 1.0f, draws, false);
    }
    std::set<std::tuple<std::string, int, int>> seen;
    for (BareDraw& d : draws) {
        if (!d.file.empty() && seen.insert({d.file, d.rect.w, d.rect.h}).second) {
            out.push_back(std::move(d));
        }
    }
    return out;
}

// The baseline's measured work (--toggle-collect='*TexturesOnce*').
[[gnu::noinline]] bool TexturesOnce(const std::vector<BareDraw>& pictures, SDL_Renderer* renderer,
                                    std::vector<SdlPtr<SDL_Texture>>& textures, std::string& failed) {
    for (const BareDraw& d : pictures) {
        SdlPtr<SDL_Surface> picture = PictureAt(d.file, d.vector, d.rect.w, d.rect.h);
        if (!picture) {
            failed = d.file;
            return false;
        }
        textures.emplace_back(SDL_CreateTextureFromSurface(renderer, picture.get()));
    }
    return true;
}

void BM_TexturesAlone(benchmark::State& state) {
    std::string error;
    const std::vector<BareDraw> pictures = FirstFramePictures(error);
    if (pictures.empty()) {
        state.SkipWithError(error.empty() ? "the room draws no pictures" : error.c_str());
        return;
    }
    for (auto _ : state) {
        SdlPtr<SDL_Surface> target(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
        std::vector<SdlPtr<SDL_Texture>> textures;
        const auto start = Clock::now();
        std::string failed;
        if (!TexturesOnce(pictures, renderer.get(), textures, failed)) {
            state.SkipWithError(("a picture does not decode: " + failed).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(textures.data());
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_TexturesAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_LobbyToRoom/iterations:10/manual_time",
                        "BM_TexturesAlone/iterations:10/manual_time",
                        "lobby to the room against its textures alone");
    std::printf("room: %s\n", RoomName().c_str());
    benchmark::Shutdown();
    return 0;
}
