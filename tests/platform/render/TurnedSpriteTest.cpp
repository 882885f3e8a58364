/*
 * Checks the turned copies of sprites that the renderer keeps so that a rotated picture need not
 * be turned again at each draw. The scene's own renderer makes and reuses copies, and TurnedCount
 * tells how many it has made so far. TurnedAtEveryDraw draws the same stage with copies switched
 * off and serves as the reference picture. The tests cover likeness to that reference, reuse of
 * copies across nearby angles, and what happens when there are more angles than slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "platform/headless/SoftwareCanvas.h"
#include "platform/render/RenderScene.h"
#include "testkit/ImageCompare.h"
#include "testkit/Names.h"

using namespace Vantry::Platform;
using Scour::Testing::PicturesMatch;
using Scour::Testing::RenderScene;

namespace {

// The stage drawn by a renderer of its own that turns every sprite as it draws it.
Picture TurnedAtEveryDraw(RenderScene& s) {
    std::string error;
    auto canvas = SoftwareCanvas::Create(320, 200, error);
    // Not an ASSERT, which returns without a value and so cannot be used in a function that
    // returns a Picture. The check below does the leaving instead, with an empty picture.
    EXPECT_TRUE(canvas) << error;
    if (!canvas) {
        return {};
    }
    canvas->Renderer().SetTurnedCopies(false);
    Picture p;
    EXPECT_TRUE(canvas->Render(s.world.GetStage(), p, &error)) << error;
    // Proves that the reference made no copies; otherwise the comparison would set the copies
    // against themselves.
    EXPECT_EQ(canvas->Renderer().SpriteTextures().TurnedCount(), 0);
    return p;
}

}  // namespace

TEST(TurnedSprite, ACopyTurnedOnceLooksAsATurnAtEveryDraw) {
    struct Case {
        const char* name;
        const char* sprite;
        Vector2 position;
        float size;
        float rotation;
        Vector2 scale;
        Color tint;
        bool masked;
    };
    const Color white = Color::White();
    const Case cases[] = {
        {"turned a little", "sprites/test/disc", {0, 0}, 160, 10, {1, 1}, white, false},
        {"between pixels", "sprites/test/disc", {13.3f, -7.7f}, 101, -7.5f, {1, 1}, white, false},
        {"across the left edge", "sprites/test/quadrants", {-300, 20}, 120, 12, {1, 1}, white, false},
        {"across the lower edge", "sprites/test/quadrants", {40, -190}, 90, -33, {1, 1}, white, false},
        {"mirrored and turned", "sprites/test/quadrants", {0, 0}, 150, 33, {-1, 1}, white, false},
        {"tinted and faded", "sprites/test/disc", {-50, 30}, 140, 20, {1, 1}, {1, 0.5f, 0.2f, 0.6f}, false},
        {"cut by a mask", "sprites/test/quadrants", {0, 0}, 180, 15, {1, 1}, white, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        Node* parent = s.canvas;
        if (c.masked) {
            // A strip across the middle: the picture shows only within it.
            parent = RenderScene::Add(s.canvas, "Strip", {0, 0}, {640, 80});
            parent->AddMask();
        }
        Node* n = RenderScene::Box(parent, "Picture", c.position, {c.size, c.size}, c.tint);
        n->GetImage()->SetSprite(s.GetSprite(c.sprite));
        ASSERT_NE(n->GetImage()->GetSprite(), nullptr);
        n->Rect().SetLocalRotation(c.rotation);
        n->Rect().SetLocalScale(c.scale);
        const Picture made = s.Shot();
        EXPECT_EQ(s.Sprites().TurnedCount(), 1);
        const Picture kept = s.Shot();
        EXPECT_EQ(s.Sprites().TurnedCount(), 1) << "the copy serves the next frame";
        // The frame that makes the copy must already be drawn from it, or the picture would shift
        // slightly between the first frame and the second.
        EXPECT_EQ(kept.Bytes(), made.Bytes());
        std::string name = std::string("turned_") + c.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        EXPECT_TRUE(PicturesMatch(kept, TurnedAtEveryDraw(s), name, {3, 0.001}));
    }
}

TEST(TurnedSprite, AWobbleMeetsTheCopiesItMadeBefore) {
    RenderScene s;
    Node* n = RenderScene::Box(s.canvas, "Spot", {0, 0}, {120, 120}, Color::White());
    n->GetImage()->SetSprite(s.GetSprite("sprites/test/disc"));
    // Out to 12 degrees, back through nothing to -10, and home, as a rub's wobble does.
    std::vector<float> wobble;
    // The three loops give 0 to 12, then 10 down to -10, then -8 back to 0, in steps of 2. That is
    // 23 frames over 12 different angles, and without the upright one 11 copies.
    for (int i = 0; i <= 6; ++i) {
        wobble.push_back(2.0f * i);
    }
    for (int i = 1; i <= 11; ++i) {
        wobble.push_back(12.0f - 2.0f * i);
    }
    for (int i = 1; i <= 5; ++i) {
        wobble.push_back(-10.0f + 2.0f * i);
    }
    auto play = [&](float jitter) {
        for (float angle : wobble) {
            n->Rect().SetLocalRotation(angle + jitter);
            s.Shot();
        }
    };
    play(0);
    const int firstTime = s.Sprites().TurnedCount();
    // Every angle but the upright one, each once.
    EXPECT_EQ(firstTime, 11);
    // Later rubs never land on quite the same angles, but within a step of them; only the upright place,
    // now a little off upright, needs a copy of its own.
    play(0.2f);
    // Here 1.8 finds the copy made for 2, as 2.2 did before. The angle -0.2 shares the copy made
    // for 0.2, so the two passes together add one.
    play(-0.2f);
    EXPECT_EQ(s.Sprites().TurnedCount(), firstTime + 1);
    // Made anew when the sprite's picture is rasterised again, larger.
    n->Rect().SetSizeDelta({360, 360});
    // An angle that already has a copy, so the one counted below is due to the larger size alone.
    n->Rect().SetLocalRotation(6);
    s.Shot();
    EXPECT_EQ(s.Sprites().TurnedCount(), firstTime + 2);
}

TEST(TurnedSprite, ASpriteTurnedMoreWaysThanSlotsAtOnceIsStillDrawnAndKeepsNoMore) {
    RenderScene s;
    // Eight more angles than there are slots, for one and the same sprite.
    const int count = SpriteTextureCache::kTurnedSlots + 8;
    for (int i = 0; i < count; ++i) {
        Node* n = RenderScene::Box(s.canvas, Scour::Testing::Numbered("Spot", i),
                                   {-280.0f + 14.0f * i, float(i % 3) * 60 - 60}, {50, 50}, Color::White());
        n->GetImage()->SetSprite(s.GetSprite("sprites/test/disc"));
        // Odd degrees from 1 upwards: none is upright, which would need no copy, and neighbours
        // are 2 degrees apart, too far to share one.
        n->Rect().SetLocalRotation(1.0f + 2.0f * i);
    }
    s.Shot();
    EXPECT_EQ(s.Sprites().TurnedCount(), SpriteTextureCache::kTurnedSlots);
    const Picture later = s.Shot();
    // If the eight left over pushed out copies still in use, those would have to be made again and
    // the count would climb with the second frame.
    EXPECT_EQ(s.Sprites().TurnedCount(), SpriteTextureCache::kTurnedSlots)
        << "copies in use are not thrown out for others";
    EXPECT_TRUE(PicturesMatch(later, TurnedAtEveryDraw(s), "turned_many_ways", {3, 0.002}));
}
