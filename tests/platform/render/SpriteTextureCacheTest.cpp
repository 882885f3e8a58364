#include <gtest/gtest.h>

#include "platform/Sprite.h"
#include "platform/headless/Picture.h"
#include "platform/render/RenderScene.h"
#include "platform/sdl/SpriteTextureCache.h"
#include "testkit/ImageCompare.h"

using namespace Vantry::Platform;
using Scour::Testing::RenderScene;

namespace {

// The disc is 64x64 units of its own; on this screen (root scale 0.5) a node of `size` units covers
// size / 2 pixels.
Node* AddDisc(RenderScene& s, float size) {
    Node* n = RenderScene::Box(s.canvas, "Disc", {0, 0}, {size, size}, Color::White());
    n->GetImage()->SetSprite(s.GetSprite("sprites/test/disc"));
    return n;
}

}  // namespace

TEST(SpriteTextureCache, AVectorSpriteIsRasterisedOnceAcrossFramesAndSceneLoads) {
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    ASSERT_NE(disc, nullptr);
    AddDisc(s, 256);
    s.Shot();
    s.Shot();
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
    // 256 units at root scale 0.5: 128 px for 64 native units.
    EXPECT_FLOAT_EQ(s.Sprites().RasterScale(disc), 2.0f);
    // A new scene with the same sprite, twice.
    s.world.GetStage().ClearScene();
    s.MakeCanvas();
    AddDisc(s, 256);
    RenderScene::Box(s.canvas, "Second", {200, 0}, {200, 200}, Color::White())->GetImage()->SetSprite(disc);
    s.Shot();
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
    EXPECT_EQ(s.Sprites().DecodeCount(), 1);
}

TEST(SpriteTextureCache, OnlyANotablyLargerDrawingRasterisesAgain) {
    struct Step {
        float size;
        int decodes;
        float rasterScale;
    };
    const Step steps[] = {
        {256, 1, 2.0f},  // 128 px
        {300, 1, 2.0f},  // 150 px: within a quarter more, kept
        {384, 2, 3.0f},  // 192 px: half as large again
        {128, 2, 3.0f},  // smaller: the larger picture serves
        {256, 2, 3.0f},
    };
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    Node* n = AddDisc(s, 256);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.size);
        n->Rect().SetSizeDelta({step.size, step.size});
        s.Shot();
        EXPECT_EQ(s.Sprites().DecodeCount(disc), step.decodes);
        EXPECT_FLOAT_EQ(s.Sprites().RasterScale(disc), step.rasterScale);
    }
}

TEST(SpriteTextureCache, APopInFromNothingRasterisesOnceAtTheSpritesOwnSize) {
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    Node* n = AddDisc(s, 64);
    for (float scale : {0.01f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f}) {
        n->Rect().SetLocalScale({scale, scale});
        s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
    EXPECT_FLOAT_EQ(s.Sprites().RasterScale(disc), 0.5f);
}

TEST(SpriteTextureCache, ASpriteSettledBelowItsOwnSizeIsRasterisedOnceAtTheSizeDrawn) {
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    // 40 units: 20 px, below the 32 px of its own size on this screen.
    Node* n = AddDisc(s, 40);
    Picture stretched;
    for (int i = 1; i < SpriteTextureCache::kSettleFrames; ++i) {
        stretched = s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
    Picture exact = s.Shot();
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 2);
    for (int i = 0; i < 20; ++i) {
        exact = s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 2);
    // The same disc in the same place, only sharper.
    EXPECT_TRUE(Scour::Testing::PicturesMatch(exact, stretched, "disc_at_size", {96, 0.02}));
    // A size that changes every frame keeps the stretched picture.
    for (int i = 0; i < 20; ++i) {
        n->Rect().SetSizeDelta({42.0f + 2.0f * static_cast<float>(i), 42.0f + 2.0f * static_cast<float>(i)});
        s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 2);
}

TEST(SpriteTextureCache, ASpriteAtMoreSizesThanSlotsIsNotRasterisedInTurn) {
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    const int sizes = SpriteTextureCache::kExactSlots + 2;
    for (int i = 0; i < sizes; ++i) {
        AddDisc(s, 20.0f + 4.0f * static_cast<float>(i))
            ->Rect()
            .SetAnchoredPosition({-280.0f + 90.0f * i, 0});
    }
    for (int i = 0; i < 5 * SpriteTextureCache::kSettleFrames; ++i) {
        s.Shot();
    }
    // The general picture and at most one per slot, however long it is drawn.
    EXPECT_LE(s.Sprites().DecodeCount(disc), 1 + SpriteTextureCache::kExactSlots);
    const int decodes = s.Sprites().DecodeCount(disc);
    for (int i = 0; i < 3 * SpriteTextureCache::kSettleFrames; ++i) {
        s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(disc), decodes);
}

TEST(SpriteTextureCache, BitmapsAreDecodedOnceAtAnySize) {
    RenderScene s;
    const Sprite* png = s.GetSprite("sprites/test/quadrants_bitmap");
    ASSERT_NE(png, nullptr);
    Node* n = RenderScene::Box(s.canvas, "Png", {0, 0}, {16, 16}, Color::White());
    n->GetImage()->SetSprite(png);
    for (float size : {16.0f, 160.0f, 400.0f}) {
        n->Rect().SetSizeDelta({size, size});
        s.Shot();
    }
    EXPECT_EQ(s.Sprites().DecodeCount(png), 1);
}

TEST(SpriteTextureCache, HugeDrawingsAreRasterisedWithinTheSideLimitAndStillDrawn) {
    struct Case {
        const char* name;
        float rotation;
        Vector2 scale;
    };
    const Case cases[] = {{"upright", 0, {5000, 5000}},
                          {"turned", 30, {5000, 5000}},
                          {"turned a little", 30, {40, 40}},
                          {"mirrored", 0, {-5000, 5000}},
                          {"further", 0, {9000, 9000}}};
    const Rgba orange{0xf4, 0xa6, 0x23, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        const Sprite* disc = s.GetSprite("sprites/test/disc");
        Node* n = AddDisc(s, 64);
        // The screen centre shows the middle of the disc, now a flat orange wider than the screen.
        n->Rect().SetPivot({0.5f, 0.45f});
        n->Rect().SetLocalScale(c.scale);
        n->Rect().SetLocalRotation(c.rotation);
        const Picture p = s.Shot();
        EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
        // Twice the longest side of the 320x200 screen.
        EXPECT_EQ(s.Sprites().SideLimit(), 640);
        EXPECT_FLOAT_EQ(s.Sprites().RasterScale(disc), 10.0f);
        EXPECT_TRUE(Scour::Testing::ColorNear(p, 160, 100, orange, 6));
        EXPECT_TRUE(Scour::Testing::ColorNear(p, 5, 5, orange, 6));
        EXPECT_TRUE(Scour::Testing::ColorNear(p, 315, 195, orange, 6));
    }
}

TEST(SpriteTextureCache, SpritesOffScreenAreNotRasterised) {
    RenderScene s;
    const Sprite* disc = s.GetSprite("sprites/test/disc");
    Node* n = AddDisc(s, 64);
    n->Rect().SetAnchoredPosition({2000, 0});
    s.Shot();
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 0);
    n->Rect().SetAnchoredPosition({0, 0});
    s.Shot();
    EXPECT_EQ(s.Sprites().DecodeCount(disc), 1);
}

TEST(SpriteTextureCache, TheBytesHeldCountEveryPictureKept) {
    RenderScene s;
    s.Shot();
    EXPECT_EQ(s.Sprites().TextureBytes(), 0u);
    // 40 units: 20 px drawn, rasterised at the 32 px of its own size first, then at exactly 20 px.
    AddDisc(s, 40);
    s.Shot();
    EXPECT_EQ(s.Sprites().TextureBytes(), 32u * 32u * 4u);
    for (int i = 0; i < SpriteTextureCache::kSettleFrames; ++i) {
        s.Shot();
    }
    EXPECT_EQ(s.Sprites().TextureBytes(), (32u * 32u + 20u * 20u) * 4u);
}

TEST(SpriteTextureCache, ASpriteDrawnNearItsOwnSizeOrLargerIsRasterisedOnceAtTheSizeDrawnFromItsFirstFrame) {
    struct Case {
        const char* name;
        Vector2 units;
        // Pixels rasterised over the frames, and how often.
        size_t pixels;
        int decodes;
    };
    // The disc's own size on this screen is 32x32 pixels.
    const Case cases[] = {
        {"larger", {128, 128}, 64 * 64, 1},
        {"a little smaller", {56, 56}, 28 * 28, 1},
        {"in another aspect", {96, 48}, 48 * 24, 1},
        // Perhaps popping in: its own size first, the size drawn once it has settled there.
        {"much smaller", {40, 40}, 32 * 32 + 20 * 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        const Sprite* disc = s.GetSprite("sprites/test/disc");
        Node* n = AddDisc(s, 0);
        n->Rect().SetSizeDelta(c.units);
        for (int i = 0; i < 3 * SpriteTextureCache::kSettleFrames; ++i) {
            s.Shot();
        }
        EXPECT_EQ(s.Sprites().DecodeCount(disc), c.decodes);
        EXPECT_EQ(s.Sprites().TextureBytes(), c.pixels * 4u);
    }
}
