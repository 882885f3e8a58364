/*
 * Small scenes are built from boxes, drawn by the stage renderer and checked at chosen pixels. A
 * test fills a RenderScene through its canvas, then calls Shot, which returns a 320x200 picture of
 * the nodes as they stand; a later change shows only in a new shot. Box positions and sizes are in
 * units, two to a pixel, with (0, 0) at the pixel (160, 100) unless anchors say otherwise. Pixel y
 * counts upwards, so a box at (-100, 0) of 200x100 units covers x 60..160 and y 75..125.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/Sprite.h"
#include "platform/render/RenderScene.h"

using namespace Vantry::Platform;
using Scour::Testing::Blend;
using Scour::Testing::ColorNear;
using Scour::Testing::kBackground;
using Scour::Testing::RenderScene;
using Scour::Testing::ToRgba;

namespace {

// The Color values go into the scene as shares of one; the Rgba values are the same colours as
// bytes, for comparing with pixels.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};
const Rgba kRedPx{255, 0, 0, 255};
const Rgba kBluePx{0, 0, 255, 255};
const Rgba kGreenPx{0, 255, 0, 255};
const Rgba kYellowPx{255, 255, 0, 255};

// A pixel and the colour it should have.
struct Pixel {
    int x;
    int y;
    Rgba colour;
};

// The checks are EXPECTs, so one wrong pixel does not hide the others.
void ExpectPixels(const Picture& p, std::initializer_list<Pixel> pixels, int tolerance = 3) {
    for (const Pixel& px : pixels) {
        EXPECT_TRUE(ColorNear(p, px.x, px.y, px.colour, tolerance));
    }
}

// The picture of the four-coloured sprite on a box of 160 units at the centre, scaled, turned and tinted.
Picture ShotOfQuadrants(RenderScene& s, const char* sprite, Vector2 scale, float rotation,
                        Color tint = Color::White()) {
    // Unscaled, the box covers 80x80 pixels, x 120..200 and y 60..140. Scale and rotation act
    // about its centre, so the place where the four colours meet stays at (160, 100).
    Node* n = RenderScene::Box(s.canvas, "Picture", {0, 0}, {160, 160}, tint);
    n->GetImage()->SetSprite(s.GetSprite(sprite));
    // An ASSERT cannot be used in a function that returns a value, so a missing sprite fails the
    // test here but the shot is still taken.
    EXPECT_NE(n->GetImage()->GetSprite(), nullptr) << sprite;
    n->Rect().SetLocalScale(scale);
    n->Rect().SetLocalRotation(rotation);
    return s.Shot();
}

}  // namespace

TEST(StageRenderer, DrawsFilledRectanglesInTreeOrder) {
    for (bool redLast : {false, true}) {
        SCOPED_TRACE(redLast ? "red on top" : "blue on top");
        RenderScene s;
        // Red: pixels x 60..160, y 75..125. Blue: x 135..185, y 75..125.
        Node* red = RenderScene::Box(s.canvas, "Red", {-100, 0}, {200, 100}, kRed);
        RenderScene::Box(s.canvas, "Blue", {0, 0}, {100, 100}, kBlue);
        // Later siblings are drawn over earlier ones, so moving red to the end puts it on top.
        if (redLast) {
            red->SetAsLastSibling();
        }
        const Picture p = s.Shot();
        ASSERT_EQ(p.Width(), 320);
        ASSERT_EQ(p.Height(), 200);
        // The boxes overlap at x 135..160, so only (150, 100) depends on the order. The other
        // points lie just inside or outside the edges, such as 57 beside the left edge at 60.
        ExpectPixels(p, {{100, 100, kRedPx},
                         {61, 76, kRedPx},
                         {150, 100, redLast ? kRedPx : kBluePx},
                         {175, 100, kBluePx},
                         {190, 100, kBackground},
                         {100, 127, kBackground},
                         {100, 72, kBackground},
                         {57, 100, kBackground},
                         {5, 5, kBackground}});
    }
}

TEST(StageRenderer, ChildrenFollowTheirParentsPlacement) {
    RenderScene s;
    // A parent in the upper-right quarter, anchored there; its child sits at its lower-left corner.
    Node* parent = RenderScene::Add(s.canvas, "Parent", {0, 0}, {200, 100});
    parent->Rect().SetAnchorMin({0.75f, 0.75f});
    parent->Rect().SetAnchorMax({0.75f, 0.75f});
    Node* child = RenderScene::Box(parent, "Child", {0, 0}, {40, 40}, kGreen);
    // Both anchors and the pivot are at (0, 0), which puts the child's lower-left corner on the
    // parent's. With a centred pivot it would cover x 180..200 instead of 190..210.
    child->Rect().SetAnchorMin({0, 0});
    child->Rect().SetAnchorMax({0, 0});
    child->Rect().SetPivot({0, 0});
    // Parent: centre at 3/4 of the screen = (240, 150) px, lower-left corner (190, 125); the child covers
    // 20x20 px from there.
    const Picture p = s.Shot();
    ExpectPixels(
        p, {{191, 126, kGreenPx}, {208, 143, kGreenPx}, {212, 135, kBackground}, {200, 122, kBackground}});
}

TEST(StageRenderer, InactiveNodesAndTheirSubtreesAreNotDrawn) {
    RenderScene s;
    Node* parent = RenderScene::Box(s.canvas, "Parent", {-200, 0}, {100, 100}, kRed);
    RenderScene::Box(parent, "Child", {300, 0}, {100, 100}, kBlue);  // drawn at x 160..210 px
    RenderScene::Box(s.canvas, "Hidden", {200, 0}, {100, 100}, kGreen)->SetActive(false);
    Picture p = s.Shot();
    // The points are box centres at 160 plus half the units: -200 gives 60, the child's -200 + 300
    // = 100 gives 210, and the hidden box's 200 gives 260.
    ExpectPixels(p, {{160 - 100, 100, kRedPx}, {160 + 50, 100, kBluePx}, {160 + 100, 100, kBackground}});
    // Only the parent is switched off. The child stays active itself and must vanish with it.
    parent->SetActive(false);
    p = s.Shot();
    EXPECT_TRUE(ColorNear(p, 160 - 100, 100, kBackground));
    EXPECT_TRUE(ColorNear(p, 160 + 50, 100, kBackground));
}

TEST(StageRenderer, RotatesAboutThePivotCounterClockwise) {
    struct Case {
        const char* name;
        float rotation;
        Vector2 pivot;
        Vector2 inside[2];
        Vector2 outside[2];
    };
    // A bar of 200x20 units (100x10 px) at the screen centre (160, 100).
    const Case cases[] = {
        {"flat", 0, {0.5f, 0.5f}, {{200, 100}, {120, 100}}, {{160, 130}, {160, 70}}},
        {"upright", 90, {0.5f, 0.5f}, {{160, 140}, {160, 60}}, {{200, 100}, {120, 100}}},
        // Counter-clockwise: the right end goes up, the left end down.
        {"rising", 45, {0.5f, 0.5f}, {{190, 130}, {130, 70}}, {{190, 70}, {130, 130}}},
        // About the left end at (110, 100): the bar stands up from there.
        {"from the left end", 90, {0, 0.5f}, {{110, 145}, {110, 105}}, {{110, 95}, {160, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        Node* bar = RenderScene::Box(s.canvas, "Bar", {0, 0}, {200, 20}, kBlue);
        bar->Rect().SetPivot(c.pivot);
        // Changing the pivot alone would shift the bar, so the position makes up for it: pivot x 0
        // gives -100 units, pixel 110, and pivot x 0.5 gives 0. Before turning, the bar covers x
        // 110..210 in each case.
        bar->Rect().SetAnchoredPosition({c.pivot.x * 200 - 100, 0});
        bar->Rect().SetLocalRotation(c.rotation);
        const Picture p = s.Shot();
        // At 45 degrees (190, 130) is 30 px right and 30 px up of the centre, about 42 px along
        // the bar and within its half length of 50. A clockwise turn would put the bar on (190,
        // 70) instead.
        for (Vector2 at : c.inside) {
            EXPECT_TRUE(ColorNear(p, int(at.x), int(at.y), kBluePx));
        }
        for (Vector2 at : c.outside) {
            EXPECT_TRUE(ColorNear(p, int(at.x), int(at.y), kBackground));
        }
    }
}

TEST(StageRenderer, RotationOfAParentTurnsItsChildren) {
    RenderScene s;
    Node* arm = RenderScene::Add(s.canvas, "Arm", {0, 0}, {10, 10});
    arm->Rect().SetLocalRotation(90);
    // 100 units to the right of the arm, turned with it: 100 units up, (160, 150) px.
    RenderScene::Box(arm, "Hand", {100, 0}, {40, 20}, kRed);
    // Without the parent's turn the hand would be at (210, 100). Its own turn shows at (160, 158):
    // the hand reaches up to y 160 when turned, but only to 155 when merely moved.
    const Picture p = s.Shot();
    // Turned too: 10 px wide, 20 px high.
    ExpectPixels(p,
                 {{160, 150, kRedPx}, {160, 158, kRedPx}, {168, 150, kBackground}, {210, 100, kBackground}});
}

TEST(StageRenderer, GroupAlphaFadesTheWholeSubtree) {
    struct Case {
        const char* name;
        float outer;
        float inner;
        float imageAlpha;
        float expected;
    };
    // The expected share is the product of both group alphas and the image's alpha, with a group
    // alpha above one cut to one: 0.5 * 0.5 * 1 = 0.25, and 3 counts as 1.
    const Case cases[] = {
        {"half", 0.5f, 1, 1, 0.5f},
        {"nested groups multiply", 0.5f, 0.5f, 1, 0.25f},
        {"with the image's own alpha", 0.5f, 1, 0.5f, 0.25f},
        {"faded out", 0, 1, 1, 0},
        {"over one counts as one", 3, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        Node* outer = RenderScene::Add(s.canvas, "Outer", {0, 0}, {100, 100});
        outer->AddGroupAlpha().SetAlpha(c.outer);
        Node* inner = RenderScene::Add(outer, "Inner", {0, 0}, {100, 100});
        inner->AddGroupAlpha().SetAlpha(c.inner);
        RenderScene::Box(inner, "Green", {0, 0}, {100, 100}, {0, 1, 0, c.imageAlpha});
        const Picture p = s.Shot();
        EXPECT_TRUE(ColorNear(p, 160, 100, Blend(kGreenPx, kBackground, c.expected)));
    }
}

TEST(StageRenderer, MasksClipDescendantsAndNestedMasksIntersect) {
    RenderScene s;
    // Outer mask: pixels x 135..185, y 75..125.
    Node* outer = RenderScene::Box(s.canvas, "Outer", {0, 0}, {100, 100}, {1, 1, 1, 0});
    // The mask clips to the node's rectangle and not to what the node shows: this box has alpha 0,
    // yet its descendants are still cut to it.
    outer->AddMask();
    // A bar right across the screen, cut to the mask.
    RenderScene::Box(outer, "Bar", {0, 0}, {600, 20}, kBlue);
    // Inner mask, x 160..210, only its part inside the outer mask shows: x 160..185.
    Node* inner = RenderScene::Add(outer, "Inner", {50, 40}, {100, 20});
    inner->AddMask();
    RenderScene::Box(inner, "Wide", {0, 0}, {600, 600}, kRed);
    // A later sibling of the mask is not clipped.
    RenderScene::Box(s.canvas, "After", {-250, 0}, {40, 300}, kGreen);
    const Picture p = s.Shot();
    // The inner mask covers x 160..210 and y 115..125. So (150, 120) is inside the outer mask only
    // and (195, 120) inside the inner one only; both stay background. The green pixel at (35, 170)
    // shows that clipping ended with the masked subtree.
    ExpectPixels(p, {{140, 100, kBluePx},
                     {183, 100, kBluePx},
                     {188, 100, kBackground},
                     {100, 100, kBackground},
                     {170, 120, kRedPx},
                     {150, 120, kBackground},
                     {195, 120, kBackground},
                     {35, 170, kGreenPx}});
}

TEST(StageRenderer, ADisabledMaskClipsNothing) {
    RenderScene s;
    Node* mask = RenderScene::Add(s.canvas, "Mask", {0, 0}, {100, 100});
    mask->AddMask().SetEnabled(false);
    // The bar spans x 10..310, so x 100 is on the bar but outside the mask's 135..185.
    RenderScene::Box(mask, "Bar", {0, 0}, {600, 20}, kBlue);
    const Picture p = s.Shot();
    EXPECT_TRUE(ColorNear(p, 100, 100, kBluePx));
}

TEST(StageRenderer, SpritesAreDrawnUprightMirroredTurnedAndTinted) {
    struct Case {
        const char* name;
        Vector2 scale;
        float rotation;
        Color tint;
        // Expected colours at the upper-left, upper-right, lower-left, lower-right quarters.
        Rgba quarters[4];
    };
    const Rgba black{0, 0, 0, 255};
    // Mirroring comes before turning. For the mirrored quarter turn, red and green swap first,
    // then each upper-right quarter moves to the upper left, which brings red back there; the
    // other order would put yellow there. A tint multiplies each channel, so cyan turns red to
    // black and yellow to green.
    const Case cases[] = {
        {"upright", {1, 1}, 0, Color::White(), {kRedPx, kGreenPx, kBluePx, kYellowPx}},
        {"mirrored left to right", {-1, 1}, 0, Color::White(), {kGreenPx, kRedPx, kYellowPx, kBluePx}},
        {"mirrored top to bottom", {1, -1}, 0, Color::White(), {kBluePx, kYellowPx, kRedPx, kGreenPx}},
        {"half turn", {1, 1}, 180, Color::White(), {kYellowPx, kBluePx, kGreenPx, kRedPx}},
        {"quarter turn", {1, 1}, 90, Color::White(), {kGreenPx, kYellowPx, kRedPx, kBluePx}},
        {"mirrored and turned", {-1, 1}, 90, Color::White(), {kRedPx, kBluePx, kGreenPx, kYellowPx}},
        {"tinted cyan", {1, 1}, 0, {0, 1, 1, 1}, {black, kGreenPx, kBluePx, kGreenPx}},
    };
    // Both sprites must give the same quarters, so one table of expected colours serves for both.
    for (const char* sprite : {"sprites/test/quadrants", "sprites/test/quadrants_bitmap"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sprite) + ": " + c.name);
            RenderScene s;
            // 160x160 units: pixels x 120..200, y 60..140.
            const Picture p = ShotOfQuadrants(s, sprite, c.scale, c.rotation, c.tint);
            ExpectPixels(p,
                         {{130, 130, c.quarters[0]},
                          {190, 130, c.quarters[1]},
                          {130, 70, c.quarters[2]},
                          {190, 70, c.quarters[3]}},
                         6);
            // Just left of the picture's edge at x 120 and just above its edge at y 140, nothing
            // may spill over.
            EXPECT_TRUE(ColorNear(p, 115, 100, kBackground));
            EXPECT_TRUE(ColorNear(p, 160, 145, kBackground));
        }
    }
}

TEST(StageRenderer, ASpriteThatDoesNotDecodeIsSkippedAndReportedOnce) {
    RenderScene s;
    Node* n = RenderScene::Box(s.canvas, "Broken", {0, 0}, {100, 100}, kRed);
    n->GetImage()->SetSprite(s.GetSprite("sprites/test/broken"));
    // The sprite object exists even though its data cannot be decoded; the failure appears only
    // when it is drawn.
    ASSERT_NE(n->GetImage()->GetSprite(), nullptr);
    RenderScene::Box(s.canvas, "Fine", {200, 0}, {100, 100}, kBlue);
    Picture p = s.Shot();
    // The second frame matters for the counts below: a failed decode must be remembered, or each
    // frame would try and report it again.
    p = s.Shot();
    // The box is red, so background here means that no plain rectangle stands in for the broken
    // picture.
    EXPECT_TRUE(ColorNear(p, 160, 100, kBackground));
    EXPECT_TRUE(ColorNear(p, 260, 100, kBluePx));
    EXPECT_EQ(s.world.Rt().GetLog().Count("cannot draw sprite sprites/test/broken"), 1);
    EXPECT_EQ(s.Sprites().DecodeCount(n->GetImage()->GetSprite()), 1);
}

TEST(StageRenderer, NothingIsDrawnForDegenerateRectangles) {
    RenderScene s;
    RenderScene::Box(s.canvas, "Flat", {0, 0}, {0, 100}, kRed);
    Node* nan = RenderScene::Box(s.canvas, "NaN", {0, 0}, {100, 100}, kRed);
    nan->Rect().SetAnchoredPosition({std::nanf(""), 0});
    Node* zero = RenderScene::Box(s.canvas, "Zero", {0, 0}, {100, 100}, kRed);
    zero->Rect().SetLocalScale({0, 0});
    Node* far = RenderScene::Box(s.canvas, "Far", {1e30f, 0}, {100, 100}, kRed);
    far->AddMask();
    // The two offsets cancel out, which brings this box back to about the centre. It must still
    // not show, because its parent's mask is far off the screen.
    RenderScene::Box(far, "Inside", {-1e30f, 0}, {100, 100}, kRed);
    const Picture p = s.Shot();
    for (int x : {100, 160, 220}) {
        EXPECT_TRUE(ColorNear(p, x, 100, kBackground));
    }
}

TEST(StageRenderer, SpritesFarLargerThanTheScreenKeepTheirOrientation) {
    struct Case {
        const char* name;
        Vector2 scale;
        float rotation;
        Rgba quarters[4];
    };
    // 160 units scaled ten times: 800 px a side, past twice the screen, so drawn cut to the screen.
    const Case cases[] = {
        {"upright", {10, 10}, 0, {kRedPx, kGreenPx, kBluePx, kYellowPx}},
        {"quarter turn", {10, 10}, 90, {kGreenPx, kYellowPx, kRedPx, kBluePx}},
        {"mirrored left to right", {-10, 10}, 0, {kGreenPx, kRedPx, kYellowPx, kBluePx}},
        {"mirrored and turned", {-10, 10}, 90, {kRedPx, kBluePx, kGreenPx, kYellowPx}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        const Picture p = ShotOfQuadrants(s, "sprites/test/quadrants", c.scale, c.rotation);
        // The picture spans x -240..560 and y -300..500, so the screen shows only its middle,
        // where the quarters meet at (160, 100). The points lie 60 px to each side of that and 50
        // px above and below.
        ExpectPixels(p,
                     {{100, 150, c.quarters[0]},
                      {220, 150, c.quarters[1]},
                      {100, 50, c.quarters[2]},
                      {220, 50, c.quarters[3]}},
                     6);
    }
}

TEST(StageRenderer, OpaquePicturesAndTheOpaqueRowsOfOthersAreCopiedWithoutBlendingToTheSamePixels) {
    // "banded": 40x40, its upper quarter transparent, the middle half opaque (red left, green right), the
    // lower quarter half-transparent blue. "quadrants": opaque throughout.
    const Color under{0.2f, 0.4f, 0.6f, 1};
    const Rgba underPx = ToRgba(under);
    // What the half-transparent band looks like over the ground when its group is not faded.
    const Rgba halfBluePx = Blend(kBluePx, underPx, 0.5f);
    struct Case {
        const char* name;
        const char* sprite;
        float groupAlpha;
        Color tint;
        Vector2 position;
        Vector2 scale;
        bool masked;
        // Whether the first shot must count at least one copy. Copying replaces what is
        // underneath, so it fits only opaque pixels drawn at full alpha. In the table a tint also
        // rules it out, even one that leaves the alpha at 1.
        bool copiedWithoutBlending;
    };
    // The table holds these very pointers, so a case can later be told apart by comparing c.sprite
    // with opaque, without comparing text.
    const char* opaque = "sprites/test/quadrants";
    const char* banded = "sprites/test/banded";
    const Color white = Color::White();
    const Vector2 centre{0, 0};
    const Vector2 one{1, 1};
    // Drawn far below its own size: stretched from a larger picture.
    const Vector2 small{0.15f, 0.15f};
    const Case cases[] = {
        {"opaque", opaque, 1, white, centre, one, false, true},
        {"opaque, faded by its group", opaque, 0.5f, white, centre, one, false, false},
        {"opaque, its own alpha", opaque, 1, {1, 1, 1, 0.5f}, centre, one, false, false},
        {"opaque, tinted", opaque, 1, {1, 0.5f, 1, 1}, centre, one, false, false},
        {"opaque, stretched", opaque, 1, white, centre, small, false, true},
        {"opaque, partly off the screen", opaque, 1, white, {-300, 0}, one, false, true},
        {"banded", banded, 1, white, centre, one, false, true},
        {"banded, faded by its group", banded, 0.5f, white, centre, one, false, false},
        {"banded, tinted", banded, 1, {0.5f, 1, 1, 1}, centre, one, false, false},
        {"banded, under a mask", banded, 1, white, centre, one, true, true},
        {"banded, partly off the screen", banded, 1, white, {0, 170}, one, false, true},
        // Cut apart, a stretched picture would be filtered differently at the cuts: blended whole.
        {"banded, stretched", banded, 1, white, centre, small, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene s;
        // This box has no sprite and does not add to the copy count; otherwise the cases that
        // expect no copies would fail. It is a sibling of the group, so the group's alpha leaves
        // it unchanged.
        RenderScene::Box(s.canvas, "Under", {0, 0}, {640, 400}, under);
        Node* parent = RenderScene::Add(s.canvas, "Group", {0, 0}, {640, 400});
        parent->AddGroupAlpha().SetAlpha(c.groupAlpha);
        if (c.masked) {
            // Pixels x 140..180, y 70..130: cuts through every band.
            Node* mask = RenderScene::Add(parent, "Mask", {0, 0}, {80, 120});
            mask->AddMask();
            // The picture becomes a child of the mask, which itself hangs below the group, so both
            // act on it.
            parent = mask;
        }
        // 160x160 units: pixels x 120..200, y 60..140 (y up) when unmoved and unscaled.
        Node* n = RenderScene::Box(parent, "Picture", c.position, {160, 160}, c.tint);
        n->GetImage()->SetSprite(s.GetSprite(c.sprite));
        ASSERT_NE(n->GetImage()->GetSprite(), nullptr);
        n->Rect().SetLocalScale(c.scale);
        // This first shot is taken before copying is switched off. The count has to be read before
        // the second shot, since it is compared again afterwards.
        const Picture copied = s.Shot();
        StageRenderer& renderer = *s.world.Backend().PictureRenderer();
        const long copies = renderer.OpaqueCopyCount();
        EXPECT_EQ(copies > 0, c.copiedWithoutBlending);
        renderer.SetOpaqueCopies(false);
        const Picture blended = s.Shot();
        // The count runs on from shot to shot, so an unchanged value shows that the second shot
        // made no copies and really was blended.
        EXPECT_EQ(renderer.OpaqueCopyCount(), copies);
        // Compared byte for byte with no tolerance: copying may change the work done, but not one
        // pixel.
        EXPECT_EQ(copied.Bytes(), blended.Bytes()) << "the same pixels either way";

        // The fixed sample points below hold only for a picture in its usual place, size and
        // colours. Moved, scaled and tinted cases end here with the comparison above; faded and
        // masked ones go on.
        if (c.scale.x != 1 || c.position.x != 0 || c.position.y != 0 || c.tint.r != 1 || c.tint.g != 1 ||
            c.tint.a != 1) {
            continue;
        }
        const float f = c.groupAlpha;
        if (c.sprite == opaque) {
            EXPECT_TRUE(ColorNear(copied, 130, 130, Blend(kRedPx, underPx, f), 4));
            EXPECT_TRUE(ColorNear(copied, 190, 130, Blend(kGreenPx, underPx, f), 4));
            EXPECT_TRUE(ColorNear(copied, 130, 70, Blend(kBluePx, underPx, f), 4));
            EXPECT_TRUE(ColorNear(copied, 190, 70, Blend(kYellowPx, underPx, f), 4));
        } else {
            // The picture covers y 60..140, which puts the transparent band at 120..140, the
            // opaque one at 80..120 and the half-blue one at 60..80. Copying the transparent rows
            // would wipe out the ground here.
            EXPECT_TRUE(ColorNear(copied, 150, 125, underPx, 4)) << "the transparent rows";
            EXPECT_TRUE(ColorNear(copied, 150, 100, Blend(kRedPx, underPx, f), 4));
            EXPECT_TRUE(ColorNear(copied, 170, 100, Blend(kGreenPx, underPx, f), 4));
            // The group fades a band that is already half transparent. With a group alpha of 0.5
            // the blue share is 0.5 * 0.5 = 0.25.
            EXPECT_TRUE(ColorNear(copied, 160, 75, Blend(halfBluePx, underPx, f), 4));
        }
        EXPECT_TRUE(ColorNear(copied, 110, 100, underPx, 4)) << "beside the picture";
        if (c.masked) {
            // x 130 is inside the picture, which starts at 120, but left of the mask, which starts
            // at 140. A copy that ignored the mask would show red here.
            EXPECT_TRUE(ColorNear(copied, 130, 100, underPx, 4)) << "cut off by the mask";
        }
    }
}
