// Start-up and memory, measured from outside as separate processes: the game from process start to its
// first presented frame (and closing down), a later start and a first one without a picture cache,
// against a bare SDL program that opens a window and presents one frame; the peak resident size of the game
// showing the room against the decoded texture bytes it holds plus the bare program's own peak. SDL's video
// and audio drivers are "dummy" unless set.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RatioReporter.h"

extern char** environ;

namespace {

// What the game and the bare program print once their first frame is presented.
constexpr const char* kShown = "first frame shown";

struct Child {
    bool ok = false;
    double seconds = 0.0;
    // From the start to the line kShown on the standard error; negative when it never came.
    double shownSeconds = -1.0;
    long peakKiB = 0;
    std::string out;
};

// Runs a program to its end; its standard output is kept, with its standard error too when `watchShown`
// (which times the line kShown).
Child Run(const std::vector<std::string>& args, bool watchShown = false) {
    Child child;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return child;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (watchShown) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    }
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return child;
    }
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        child.out.append(buffer, static_cast<size_t>(n));
        if (watchShown && child.shownSeconds < 0.0 && child.out.find(kShown) != std::string::npos) {
            child.shownSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        return child;
    }
    child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    child.peakKiB = usage.ru_maxrss;
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

std::filesystem::path DataFolder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("scour-bench-start-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::string Room() {
    const char* name = std::getenv("SCOUR_BENCH_ROOM");
    return name != nullptr && name[0] != '\0' ? name : "Bathroom";
}

// With `before`, it runs ahead of every start, untimed. With `toShown`, each run is timed to its first
// frame instead of its end.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& args, void (*before)() = nullptr,
              bool toShown = false) {
    // The first run makes the save files and warms the file cache; it is not counted.
    if (!Run(args).ok) {
        state.SkipWithError(("does not run: " + args.front()).c_str());
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        if (before != nullptr) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        const Child c = Run(args, toShown);
        if (!c.ok || (toShown && c.shownSeconds < 0.0)) {
            state.SkipWithError(("failed: " + args.front()).c_str());
            return;
        }
        state.SetIterationTime(toShown ? c.shownSeconds : c.seconds);
        peak = std::max(peak, c.peakKiB);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

const std::vector<std::string>& GameArgs() {
    static const std::vector<std::string> args = {
        SCOUR_APP, "--data-dir", DataFolder().string(), "--frames", "1", "--size", "1280x800"};
    return args;
}

void RemovePictureCache() {
    std::error_code ec;
    std::filesystem::remove_all(DataFolder() / "picturecache", ec);
}

// A later start: the pictures of the first frame are in the data folder's picture cache.
void BM_GameStart(benchmark::State& state) {
    TimeRuns(state, GameArgs());
}
BENCHMARK(BM_GameStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The first start: no picture cache yet (the save files are there).
void BM_GameFirstStart(benchmark::State& state) {
    TimeRuns(state, GameArgs(), RemovePictureCache);
}
BENCHMARK(BM_GameFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same two, timed to the first frame shown rather than to the end of the run.
void BM_GameFirstFrame(benchmark::State& state) {
    TimeRuns(state, GameArgs(), nullptr, true);
}
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GameFirstStartFirstFrame(benchmark::State& state) {
    TimeRuns(state, GameArgs(), RemovePictureCache, true);
}
BENCHMARK(BM_GameFirstStartFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareSdlStart(benchmark::State& state) {
    TimeRuns(state, {SCOUR_BARE_START});
}
BENCHMARK(BM_BareSdlStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareSdlFirstFrame(benchmark::State& state) {
    TimeRuns(state, {SCOUR_BARE_START}, nullptr, true);
}
BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

long g_gamePeak = 0;
long g_barePeak = 0;
long g_textureKiB = 0;

void BM_RoomMemory(benchmark::State& state) {
    for (auto _ : state) {
        const Child game = Run({SCOUR_ROOM_MEMORY, DataFolder().string(), Room()});
        const Child bare = Run({SCOUR_BARE_START});
        long long textureBytes = -1;
        if (!game.ok || !bare.ok ||
            std::sscanf(game.out.c_str(), "texture bytes: %lld", &textureBytes) != 1) {
            state.SkipWithError("the room or the bare program did not run");
            return;
        }
        state.SetIterationTime(game.seconds);
        g_gamePeak = game.peakKiB;
        g_barePeak = bare.peakKiB;
        g_textureKiB = static_cast<long>(textureBytes / 1024);
    }
    state.counters["game_peak_KiB"] = static_cast<double>(g_gamePeak);
    state.counters["bare_peak_KiB"] = static_cast<double>(g_barePeak);
    state.counters["texture_KiB"] = static_cast<double>(g_textureKiB);
}
BENCHMARK(BM_RoomMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_GameStart/iterations:20/manual_time", "BM_BareSdlStart/iterations:20/manual_time",
                        "start-up, to the end of a one-frame run, against bare SDL");
    reporter.PrintRatio("BM_GameFirstStart/iterations:20/manual_time",
                        "BM_BareSdlStart/iterations:20/manual_time",
                        "first start-up (no picture cache), to the end of a one-frame run, against bare SDL");
    reporter.PrintRatio("BM_GameFirstFrame/iterations:20/manual_time",
                        "BM_BareSdlFirstFrame/iterations:20/manual_time",
                        "start to the first frame shown (not to the end) against bare SDL");
    reporter.PrintRatio("BM_GameFirstStartFirstFrame/iterations:20/manual_time",
                        "BM_BareSdlFirstFrame/iterations:20/manual_time",
                        "first start (no picture cache) to the first frame shown against bare SDL");
    if (g_gamePeak > 0) {
        const long base = g_barePeak + g_textureKiB;
        std::printf(
            "memory of %s: peak %ld KiB against bare SDL %ld KiB + textures %ld KiB = %ld KiB: %.3f\n",
            Room().c_str(), g_gamePeak, g_barePeak, g_textureKiB, base,
            static_cast<double>(g_gamePeak) / static_cast<double>(base));
    }
    std::error_code ec;
    std::filesystem::remove_all(DataFolder(), ec);
    benchmark::Shutdown();
    return 0;
}
