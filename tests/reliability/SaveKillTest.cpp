#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "reliability/SavedGame.h"

namespace Scour::Testing {
namespace {

// The volume of save `n` of run `run`: exact binary fractions, each one different.
float VolumeOf(int run, int n) {
    return n == 0 ? 1.0f : static_cast<float>(run * 4096 + n) / 1048576.0f;
}

// The child: starts the game on the folder, then changes the state and saves, again and again, telling the
// parent the number of each save before it begins. It never returns; the parent kills it.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int run, int out) {
    SavedGame game(folder);
    for (int n = 1; n < 4000; ++n) {
        if (::write(out, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
            ::_exit(3);
        }
        game.Ptd().SetSoundVolume(VolumeOf(run, n));
        game.Persisters().SaveAll();
    }
    ::_exit(0);
}

// A game killed at random moments while it saves: after every kill the save file loads and holds the state
// before or after the save in flight, and the next start leaves no temporary file. SCOUR_KILLS sets the
// number of kills.
TEST(SaveKillTest, KilledWhileSavingLosesNothing) {
    const char* kills = std::getenv("SCOUR_KILLS");
    const int runs = kills != nullptr && kills[0] != '\0' ? std::atoi(kills) : 20;
    const auto folder = std::filesystem::temp_directory_path() / ("scour-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::mt19937 rng(1717);
    float lastSeen = 1.0f;
    int lost = 0;
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(folder, run, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Killed somewhere in the first saves; a spin of random length picks the moment within one.
        const int waitFor = 1 + static_cast<int>(rng() % 40u);
        int begun = 0;
        int n = 0;
        while (begun < waitFor && ::read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
            begun = n;
        }
        volatile unsigned spin = 0;
        for (unsigned turns = rng() % 2000000u; turns > 0; --turns) {
            spin = spin + turns;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
        while (::read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
            begun = n;
        }
        ::close(pipeEnds[0]);

        const std::optional<float> saved = SavedGame::SavedVolume(folder);
        ASSERT_TRUE(saved.has_value()) << "the save file does not load after the kill";
        const float before = begun > 1 ? VolumeOf(run, begun - 1) : lastSeen;
        if (*saved != before && *saved != VolumeOf(run, begun)) {
            ++lost;
            ADD_FAILURE() << "save " << begun << " was in flight; the file holds " << *saved;
        }
        lastSeen = *saved;
        {
            SavedGame next(folder);
            EXPECT_EQ(next.Ptd().SoundVolume(), *saved) << "the next start does not read what was saved";
        }
        EXPECT_EQ(SavedGame::Leftovers(folder), "") << "left behind after the next start";
    }
    std::printf("save kill: %d kills, %d saves lost or unreadable\n", runs, lost);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Scour::Testing
