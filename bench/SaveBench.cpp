// Saving a full "ptddata.txt" (nine scenes of 100 objects with the pairs a room saves) through the game's
// serializer (text made, temporary file written and flushed to disk, renamed, folder flushed) against
// writing the same bytes with one write call and one flush to disk. Each save has something new (one
// object's position moves by one, back and forth), as a save after play has; the baseline writes the same
// two texts in turn. Also a save with nothing new (the file already holds the text) against the same
// baseline, the least a save that survives a power cut does (temporary file, flush, rename, folder flush)
// without making text, a save and the one write taking turns, and the text alone against copying the same
// bytes.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "core/JsonDataSerializer.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "pretend/PtdPersisterData.h"

using namespace Vantry;

namespace {

Pretend::PtdPersisterData FullSave(int moved = 0) {
    Pretend::PtdPersisterData data;
    data.m_soundVolume = 0.7f;
    data.m_bgmVolume = 0.25f;
    const char* scenes[] = {"Menu",     "Intro",   "Lobby",   "Hallway", "Garden",
                            "Bathroom", "Bedroom", "Kitchen", "Piano"};
    for (const char* scene : scenes) {
        Pretend::SceneData sd(scene);
        for (int i = 0; i < 100; ++i) {
            auto obj =
                std::make_shared<Pretend::SaveObjectData>(std::string(scene) + "Object" + std::to_string(i));
            obj->AddPair({"posx", std::to_string(-640 + 13 * i + (i == 50 ? moved : 0))});
            obj->AddPair({"posy", std::to_string(400 - 7 * i)});
            obj->AddPair({"parent", i % 4 == 0 ? std::string()
                                               : std::string(scene) + "Object" + std::to_string(i / 4)});
            obj->AddPair({"isactive" + std::to_string(i % 3), i % 2 == 0 ? "1" : "0"});
            obj->AddPair({"rubcount" + std::to_string(i % 5), std::to_string(i * 3)});
            sd.m_saveables.push_back(std::move(obj));
        }
        data.m_sceneData.push_back(std::move(sd));
    }
    data.m_records.AddPair({"cleaned", "3"});
    data.m_processedRecords.AddPair({"cleaned", "2"});
    return data;
}

struct Folder {
    Folder()
        : path(std::filesystem::temp_directory_path() / ("scour-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_SaveFull(benchmark::State& state) {
    Folder folder;
    Platform::LogSink quiet(false);
    Platform::Storage storage(folder.path);
    Core::JsonDataSerializer serializer(storage);
    const Pretend::PtdPersisterData data[2] = {FullSave(0), FullSave(1)};
    size_t turn = 0;
    for (auto _ : state) {
        if (!serializer.Save(data[turn], "ptddata.txt")) {
            state.SkipWithError("the save failed");
            return;
        }
        turn ^= 1;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.path / "ptddata.txt"));
}
BENCHMARK(BM_SaveFull)->Unit(benchmark::kMicrosecond);

void BM_SaveNothingNew(benchmark::State& state) {
    Folder folder;
    Platform::LogSink quiet(false);
    Platform::Storage storage(folder.path);
    Core::JsonDataSerializer serializer(storage);
    const Pretend::PtdPersisterData data = FullSave();
    serializer.Save(data, "ptddata.txt");
    for (auto _ : state) {
        if (!serializer.Save(data, "ptddata.txt")) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveNothingNew)->Unit(benchmark::kMicrosecond);

// One write and one flush of `bytes` into `file`, opened and emptied.
bool OneWrite(const std::string& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The texts of the two saves a benchmark takes turns with.
std::array<std::string, 2> TwoTexts() {
    return {Core::JsonDataSerializer::ToText(FullSave(0)), Core::JsonDataSerializer::ToText(FullSave(1))};
}

// Writes the two texts in turn, each with `write`, for as long as the benchmark runs.
template <class Write>
void WriteInTurns(benchmark::State& state, const std::array<std::string, 2>& bytes, Write write) {
    size_t turn = 0;
    for (auto _ : state) {
        if (!write(bytes[turn])) {
            state.SkipWithError("the write failed");
            return;
        }
        turn ^= 1;
    }
}

void BM_OneWrite(benchmark::State& state) {
    Folder folder;
    const auto bytes = TwoTexts();
    const std::string file = (folder.path / "ptddata.txt").string();
    WriteInTurns(state, bytes, [&](const std::string& text) { return OneWrite(file, text); });
    state.counters["bytes"] = static_cast<double>(bytes[0].size());
}
BENCHMARK(BM_OneWrite)->Unit(benchmark::kMicrosecond);

// The least a save that survives a power cut does, with no text to make: a new temporary file written
// and flushed, renamed over the old one, the folder flushed.
bool DurableWrite(const std::filesystem::path& folder, const std::string& file, const std::string& bytes) {
    std::string temp = file + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // As the game's storage does it: the bytes and the file's size flushed, not its times.
    bool ok =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok && ::rename(temp.c_str(), file.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) {
        ::close(dir);
    }
    return ok;
}

void BM_DurableWrite(benchmark::State& state) {
    Folder folder;
    const std::string file = (folder.path / "ptddata.txt").string();
    WriteInTurns(state, TwoTexts(),
                 [&](const std::string& text) { return DurableWrite(folder.path, file, text); });
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMicrosecond);

// The time a flush takes on this disk swings between about 1 and 10 ms from one second to the next, so
// the benchmarks above can each meet a different disk. Here the save (or the durable write alone) and the
// one write take turns, each timed alone, and the median of the ratios of the turns is printed at the end
// with their quartiles. The disk's quick and slow spells last seconds, so the turns go on for long enough
// to meet several of each (by the clock on the wall: the flushes take little processor time); a fixed
// count of turns gave medians from 1.5 to 2.0 from run to run.
constexpr double kTurnSeconds = 10.0;
std::vector<double> g_saveTurns;
std::vector<double> g_durableTurns;

template <class Ours>
void InTurns(benchmark::State& state, const std::filesystem::path& folder, std::vector<double>& ratios,
             Ours ours) {
    const auto bytes = TwoTexts();
    const std::string file = (folder / "baseline.txt").string();
    size_t turn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool saved = ours(turn, bytes[turn]);
        const auto between = std::chrono::steady_clock::now();
        const bool written = OneWrite(file, bytes[turn]);
        const auto end = std::chrono::steady_clock::now();
        if (!saved || !written) {
            state.SkipWithError("a write failed");
            return;
        }
        ratios.push_back(std::chrono::duration<double>(between - start).count() /
                         std::chrono::duration<double>(end - between).count());
        turn ^= 1;
    }
}

void BM_SaveAndOneWriteInTurns(benchmark::State& state) {
    Folder folder;
    Platform::LogSink quiet(false);
    Platform::Storage storage(folder.path);
    Core::JsonDataSerializer serializer(storage);
    const Pretend::PtdPersisterData data[2] = {FullSave(0), FullSave(1)};
    InTurns(state, folder.path, g_saveTurns,
            [&](size_t turn, const std::string&) { return serializer.Save(data[turn], "ptddata.txt"); });
}
BENCHMARK(BM_SaveAndOneWriteInTurns)->Unit(benchmark::kMicrosecond)->MinTime(kTurnSeconds)->UseRealTime();

void BM_DurableAndOneWriteInTurns(benchmark::State& state) {
    Folder folder;
    const std::string file = (folder.path / "ptddata.txt").string();
    InTurns(state, folder.path, g_durableTurns,
            [&](size_t, const std::string& bytes) { return DurableWrite(folder.path, file, bytes); });
}
BENCHMARK(BM_DurableAndOneWriteInTurns)->Unit(benchmark::kMicrosecond)->MinTime(kTurnSeconds)->UseRealTime();

void PrintTurns(std::vector<double>& ratios, const char* label) {
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        std::printf("time ratio %s, taking turns: %.3f (median of %zu turns; quartiles %.3f and %.3f)\n",
                    label, ratios[n / 2], n, ratios[n / 4], ratios[3 * n / 4]);
    }
}

void BM_SaveText(benchmark::State& state) {
    const Pretend::PtdPersisterData data = FullSave();
    for (auto _ : state) {
        std::string text = Core::JsonDataSerializer::ToText(data);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

void BM_CopyText(benchmark::State& state) {
    const std::string bytes = Core::JsonDataSerializer::ToText(FullSave());
    for (auto _ : state) {
        std::string text = bytes;
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CopyText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_SaveFull", "BM_OneWrite", "full save against one write of the same bytes");
    reporter.PrintRatio("BM_SaveNothingNew", "BM_OneWrite", "a save with nothing new against one write");
    reporter.PrintRatio("BM_SaveFull", "BM_DurableWrite", "full save against the durable write alone");
    reporter.PrintRatio("BM_DurableWrite", "BM_OneWrite", "the durable write alone against one write");
    reporter.PrintRatio("BM_SaveText", "BM_CopyText", "the save's text against copying it");
    PrintTurns(g_saveTurns, "full save against one write");
    PrintTurns(g_durableTurns, "the durable write alone against one write");
    benchmark::Shutdown();
    return 0;
}
