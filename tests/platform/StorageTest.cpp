#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST(Storage, AFailedWriteLeavesTheOldFile) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    ASSERT_TRUE(s.Write("keep.txt", "old"));
    // A directory where the temporary file must go makes the write fail before the rename.
    std::filesystem::create_directory(s.PathOf("keep.txt.tmp"));
    EXPECT_FALSE(s.Write("keep.txt", "new"));
    EXPECT_EQ(s.Read("keep.txt").value(), "old");
}

TEST(Storage, BadFilesAreSetAsideNotDeleted) {
    Scour::Testing::HeadlessWorld world;
    Storage& s = world.Rt().GetStorage();
    ASSERT_TRUE(s.Write("bad.txt", "{oops"));
    ASSERT_TRUE(s.SetAside("bad.txt"));
    EXPECT_FALSE(s.Exists("bad.txt"));
    EXPECT_EQ(s.Read("bad.txt.corrupt").value(), "{oops");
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
