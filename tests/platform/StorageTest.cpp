#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;

TEST(Storage, WritesWholeFilesAndReadsThemBack) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    EXPECT_FALSE(s.Exists("a.txt"));
    EXPECT_FALSE(s.Read("a.txt").has_value());
    ASSERT_TRUE(s.Write("a.txt", "first"));
    ASSERT_TRUE(s.Write("a.txt", "second, longer"));
    EXPECT_EQ(s.Read("a.txt").value(), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(s.PathOf("a.txt.tmp")));
}

namespace {
std::vector<std::string> TemporaryFiles(const Storage& s) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(s.Folder())) {
        if (Storage::IsTemporaryName(e.path().filename().string())) {
            out.push_back(e.path().filename().string());
        }
    }
    return out;
}
}  // namespace

TEST(Storage, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    // A folder (with something in it) where the file goes makes the rename fail.
    std::filesystem::create_directories(s.PathOf("keep.txt") / "inside");
    EXPECT_FALSE(s.Write("keep.txt", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(s.PathOf("keep.txt") / "inside"));
    EXPECT_TRUE(TemporaryFiles(s).empty());
}

TEST(Storage, AWriteIntoAFolderRemovedMeanwhileMakesItAgain) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    ASSERT_TRUE(s.Write("a.txt", "first"));
    std::filesystem::remove_all(s.Folder());
    ASSERT_TRUE(s.Write("a.txt", "again"));
    EXPECT_EQ(s.Read("a.txt").value_or("<none>"), "again");
    EXPECT_TRUE(TemporaryFiles(s).empty());
    // A folder that cannot be made (a file stands in its place) fails the write and harms nothing.
    std::filesystem::remove_all(s.Folder());
    std::ofstream(s.Folder()) << "in the way";
    EXPECT_FALSE(s.Write("a.txt", "lost"));
    std::ifstream in(s.Folder());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "in the way");
    std::filesystem::remove(s.Folder());
}

// Whatever stands at the temporary name of earlier versions, or at one of ours left by a broken-off write,
// is neither followed, nor waited on, nor in the way; stale ones of ours go when the folder is opened.
TEST(Storage, ThingsAtTemporaryNamesAreNotFollowedNorInTheWay) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    const std::filesystem::path outside =
        s.Folder().parent_path() / (s.Folder().filename().string() + "-outside");
    std::filesystem::remove(outside);
    std::ofstream(outside) << "not yours";
    std::filesystem::create_symlink(outside, s.PathOf("linked.txt.tmp"));
    ASSERT_EQ(::mkfifo(s.PathOf("piped.txt.tmp").c_str(), 0600), 0);
    std::filesystem::create_directories(s.PathOf("dir.txt.tmp") / "inside");
    for (const char* name : {"linked.txt", "piped.txt", "dir.txt"}) {
        EXPECT_TRUE(s.Write(name, "saved")) << name;
        EXPECT_EQ(s.Read(name).value_or("<none>"), "saved") << name;
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not yours");
    // A pipe at the file itself is not read (reading would wait for a writer for ever).
    ASSERT_EQ(::mkfifo(s.PathOf("pipe.txt").c_str(), 0600), 0);
    EXPECT_FALSE(s.Read("pipe.txt").has_value());

    std::ofstream(s.PathOf("left.txt.tmp.a1B2c3")) << "half";
    Storage reopened(s.Folder());
    EXPECT_EQ(TemporaryFiles(reopened), std::vector<std::string>{"dir.txt.tmp"})
        << "folders are not ours to remove";
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
}

TEST(Storage, BadFilesAreSetAsideNotDeletedTheLastFiveKept) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    for (int i = 1; i <= 7; ++i) {
        ASSERT_TRUE(s.Write("bad.txt", "oops " + std::to_string(i)));
        EXPECT_EQ(s.SetAside("bad.txt"), std::optional<std::string>("bad.txt.corrupt.1"));
        EXPECT_FALSE(s.Exists("bad.txt"));
    }
    // Newest first; the two oldest were dropped.
    for (int n = 1; n <= Storage::kKeptCorrupt; ++n) {
        EXPECT_EQ(s.Read("bad.txt.corrupt." + std::to_string(n)).value_or("<none>"),
                  "oops " + std::to_string(8 - n));
    }
    EXPECT_FALSE(std::filesystem::exists(s.PathOf("bad.txt.corrupt.6")));
    EXPECT_FALSE(s.SetAside("missing.txt").has_value());
}

TEST(Input, KeyDownHoldsForTheFrameItArrives) {
    Scour::Testing::HeadlessWorld world;
    world.Backend().PressKey(Key::S);
    world.Step();
    // Queried after the frame ran: still the frame in which S went down.
    EXPECT_TRUE(world.Rt().GetInput().GetKeyDown(Key::S));
    EXPECT_FALSE(world.Rt().GetInput().GetKeyDown(Key::A));
    world.Step();
    EXPECT_FALSE(world.Rt().GetInput().GetKeyDown(Key::S));
}
