/*
 * Checks how sprites are looked up below a root folder, one by its path or a whole folder sorted
 * by name. What was found is kept, so asking again gives the same object, while a missing sprite
 * gives null and a missing folder an empty list. Paths that could lead out of the root are refused
 * and logged once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

using namespace Vantry::Platform;

TEST(Resources, SpritesAreFoundByPathWithTheirNativeSize) {
    Resources res({SCOUR_TEST_DATA_DIR});
    struct Case {
        const char* path;
        Vector2 size;
        bool vector;
    };
    const Case cases[] = {
        {"sprites/loader/wide", {120, 40}, true},
        {"sprites/loader/boxed", {30, 60}, true},  // view box only
        {"sprites/loader/dot", {7, 5}, false},
    };
    for (const auto& c : cases) {
        const Sprite* s = res.GetSprite(c.path);
        ASSERT_NE(s, nullptr) << c.path;
        EXPECT_EQ(s->NativeSize(), c.size) << c.path;
        EXPECT_EQ(s->IsVector(), c.vector) << c.path;
        // Compares addresses: a second load would give another object even with the same content.
        EXPECT_EQ(res.GetSprite(c.path), s) << "loaded once and kept";
    }
    EXPECT_EQ(res.GetSprite("sprites/loader/wide")->Name(), "wide");
    EXPECT_EQ(res.GetSprite("sprites/loader/none"), nullptr);
    EXPECT_EQ(res.GetSprite("../data/sprites/loader/wide"), nullptr);
    EXPECT_EQ(res.GetSprite("/etc/passwd"), nullptr);
}

TEST(Resources, AllSpritesOfAFolderComeSortedByName) {
    Resources res({SCOUR_TEST_DATA_DIR});
    std::vector<std::string> names;
    for (const Sprite* s : res.GetSprites("sprites/loader")) {
        names.push_back(s->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"boxed", "dot", "wide"}));
    EXPECT_TRUE(res.GetSprites("sprites/nothing-here").empty());
}

TEST(Resources, PathsThatCouldLeaveTheAssetFoldersFindNothingAndAreLoggedOnce) {
    LogSink sink(false);
    Resources res({SCOUR_TEST_DATA_DIR});
    // The first spelling would lead back to an existing sprite, so finding nothing there shows
    // that the path itself is refused, not that a file is missing.
    const char* bad[] = {"sprites/../sprites/loader/wide",
                         "/sprites/loader/wide",
                         "C:/sprites/loader/wide",
                         "c:sprites/loader/wide",
                         "sprites\\loader\\wide",
                         "sprites/loader/..",
                         ".."};
    for (const char* path : bad) {
        EXPECT_FALSE(Resources::IsInsideAssets(path)) << path;
        EXPECT_EQ(res.GetSprite(path), nullptr) << path;
        EXPECT_EQ(res.GetSprite(path), nullptr) << path;
        EXPECT_TRUE(res.GetSprites(path).empty()) << path;
        // Three lookups were refused, yet one line is logged. The words around the path keep ".."
        // from also matching the line for "sprites/loader/..".
        EXPECT_EQ(sink.Count(std::string("resource path ") + path + " leaves"), 1) << path;
    }
    EXPECT_TRUE(Resources::IsInsideAssets("sprites/loader/wide"));
    // Dots within a name are allowed; a path part that is exactly ".." is not.
    EXPECT_TRUE(Resources::IsInsideAssets("sprites/loader/wide.final"));
}

TEST(Resources, AFolderIsListedOncePerRun) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("scour_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an earlier run may have left, because copy_file fails when its target already
    // exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "pics");
    std::filesystem::copy_file(std::filesystem::path(SCOUR_TEST_DATA_DIR) / "sprites/loader/wide.svg",
                               root / "pics/b.svg");
    Resources res({root});
    // Held by reference, not copied, so that the address can be compared with the second call's.
    const std::vector<const Sprite*>& first = res.GetSprites("pics");
    ASSERT_EQ(first.size(), 1u);
    // The folder now holds two files, so a fresh listing would have two sprites.
    std::filesystem::copy_file(root / "pics/b.svg", root / "pics/a.svg");
    const std::vector<const Sprite*>& again = res.GetSprites("pics");
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.size(), 1u) << "the listing is kept";
    std::filesystem::remove_all(root);
}
