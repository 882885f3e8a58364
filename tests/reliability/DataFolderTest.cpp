/*
 * Checks that saving copes with a full disk, a read-only folder and a folder deleted during play.
 * Each test runs a real game on a scratch folder, changes the sound volume, saves, and reads the
 * volume back from disk to see which save survived. The failure cases also count log lines, since
 * repeated failures should be reported once per file.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "game/ScourPersister.h"
#include "platform/Log.h"
#include "rateprompt/RatePersister.h"
#include "reliability/SavedGame.h"

namespace Scour::Testing {
namespace {

// Part of the logged message; the counts below depend on this wording.
const char* const kWriteFailure = "could not be written";

// A scratch folder; with `mountSmall` a 64 KiB file system of its own when this process may mount one.
class DataFolderTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart, and anything left under the same name
    // is cleared first.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("scour-folder-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        // Unmounting comes before deletion, because a mount point cannot be removed. The detach
        // works even if something still holds the folder open.
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
        std::error_code ec;
        // Gives back the write permission that the read-only test takes away, without which the
        // contents could not be deleted. Errors go to the code, so cleanup never throws.
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_folder, ec);
    }
    // Returns false when the process lacks mount rights, and callers then skip. The result is kept
    // so that TearDown knows whether to unmount.
    bool MountSmall() {
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        return m_mounted;
    }
    // Plays a few frames and saves `times` times; the game must keep running.
    static void PlayAndSave(SavedGame& game, float volume, int times) {
        // Each round saves and then runs 0.3 s of play, so a failed save has frames in which to do
        // harm.
        for (int i = 0; i < times; ++i) {
            game.Ptd().SetSoundVolume(volume);
            game.Persisters().SaveAll();
            game.World().Step(3, 0.1f);
        }
    }

    std::filesystem::path m_folder;
    bool m_mounted = false;
};

TEST_F(DataFolderTest, AFullDiskKeepsTheLastSaveAndSaysSoOnce) {
    if (!MountSmall()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs mount rights); the full-disk case is not run";
    }
    SavedGame game(m_folder);
    PlayAndSave(game, 0.25f, 1);
    // 0.25 and 0.5 are exact in binary, so comparing for equality is sound here.
    ASSERT_EQ(SavedGame::SavedVolume(m_folder), 0.25f);
    {
        std::ofstream filler(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Writes 4 KiB blocks until one fails, at most 16 of them on a 64 KiB file system.
        while (filler.write(block.data(), block.size())) {
        }
    }
    // Drops earlier lines so that the count covers just the saves made on the full disk.
    game.World().Rt().GetLog().ClearLines();
    // A file that already holds what would be written is not written again: each record gets something
    // new, so that every file meets the full disk.
    game.Persisters().GetPersister<Ostrel::Cleaning::ScourPersister>()->SetLastCleaned("Bathroom");
    game.Persisters().GetPersister<RateGameSystem::RatePersister>()->SetRateGameCount(7);
    PlayAndSave(game, 0.5f, 4);
    EXPECT_EQ(SavedGame::SavedVolume(m_folder), 0.25f);
    // Four rounds over three files would give twelve lines if every failure were logged.
    EXPECT_EQ(game.World().Rt().GetLog().Count(kWriteFailure), 3)
        << "once for each of the three save files (the rate prompt's record too)";

    std::filesystem::remove(m_folder / "filler");
    // The volume is the same 0.5 that failed before, so a failed write must not be remembered as
    // done.
    PlayAndSave(game, 0.5f, 1);
    EXPECT_EQ(SavedGame::SavedVolume(m_folder), 0.5f);
    EXPECT_EQ(SavedGame::Leftovers(m_folder), "");
}

TEST_F(DataFolderTest, AReadOnlyFolderKeepsTheLastSaveAndSaysSoOnce) {
    // As root a folder is read-only only on a read-only mount.
    const bool root = ::geteuid() == 0;
    if (root && !MountSmall()) {
        GTEST_SKIP() << "cannot mount a tmpfs here (needs mount rights); the read-only case is not run";
    }
    {
        // The first game is destroyed at the end of this block, before the folder becomes
        // read-only.
        SavedGame first(m_folder);
        PlayAndSave(first, 0.25f, 1);
    }
    if (!root) {
        // Read and execute still let the game list and open its files, but not create or replace
        // any.
        std::filesystem::permissions(m_folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    } else if (::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        GTEST_SKIP() << "cannot remount the tmpfs read-only; the read-only case is not run";
    }
    SavedGame game(m_folder);
    // Loading must still work from a folder that cannot be written.
    EXPECT_EQ(game.Ptd().SoundVolume(), 0.25f);
    PlayAndSave(game, 0.5f, 4);
    EXPECT_EQ(SavedGame::SavedVolume(m_folder), 0.25f);
    EXPECT_EQ(game.World().Rt().GetLog().Count(kWriteFailure), 3)
        << "once for each of the three save files (the rate prompt's record too)";
}

TEST_F(DataFolderTest, AFolderRemovedWhileRunningIsMadeAgainByTheNextSave) {
    SavedGame game(m_folder);
    PlayAndSave(game, 0.25f, 1);
    std::filesystem::remove_all(m_folder);
    // Runs half a second with no folder before the next save has to create it again.
    game.World().Step(5, 0.1f);
    PlayAndSave(game, 0.5f, 2);
    EXPECT_EQ(SavedGame::SavedVolume(m_folder), 0.5f);
    EXPECT_EQ(SavedGame::Leftovers(m_folder), "");
}

}  // namespace
}  // namespace Scour::Testing
