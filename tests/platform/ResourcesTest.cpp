#include <gtest/gtest.h>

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
