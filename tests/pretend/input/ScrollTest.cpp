/*
 * Checks the scrolling arithmetic on small node trees built by hand: conversion from pixels to
 * layout units, limits, and the glide after release. The CScrollable tests call the scroller
 * directly in the order begin, scroll or update, end, and then keep updating to play the glide.
 * The UIScrollable and UIDraggable tests put the behaviour on a stage and send it fingers through
 * the backend, with a step after each so that it is handled before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/UIDraggable.h"
#include "pretend/input/UIScrollable.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;
using UI::CScrollable;
using UI::SwipeAxis;

namespace {

// A root scaled by two (two pixels per layout unit) holding one strip.
struct ScaledTree {
    ScaledTree() : root(std::make_unique<Node>("Root")) {
        root->Rect().SetLocalScale({2, 2});
        strip = root->AddChild(std::make_unique<Node>("Strip"));
        strip->Rect().SetAnchoredPosition({0, 30});
    }
    std::unique_ptr<Node> root;
    Node* strip;
};

// Releases a strip that was moving at `speed` layout units per second: one frame of half a second takes
// the measured speed whole.
void Fling(CScrollable& s, Node& strip, float speed) {
    s.OnBeginScroll();
    // The strip has not moved yet, so this frame measures a speed of zero and leaves its position
    // as the starting point for the next one.
    s.UpdateScroll(0.5f);
    const Vector2 p = strip.Rect().AnchoredPosition();
    // Written straight to the rect, so the distance is in layout units and passes no limit: 2000
    // units per second moves the strip by 1000.
    strip.Rect().SetAnchoredPosition({p.x + speed * 0.5f, p.y});
    s.UpdateScroll(0.5f);
    s.OnEndScroll();
}

}  // namespace

TEST(CScrollableTest, FollowsTheFingerOnItsAxisInLayoutUnitsAndStopsAtEitherLimit) {
    ScaledTree t;
    CScrollable s(*t.strip, SwipeAxis::Horizontal, {-500, 0});
    s.OnBeginScroll();
    s.OnScroll({-200, 80});  // pixels: -100 units across, nothing up
    EXPECT_EQ(t.strip->Rect().AnchoredPosition(), Vector2(-100, 30));
    // -2500 units from -100 would be far outside, so it stops at -500. The next movement counts
    // from there, with no overshoot to undo first.
    s.OnScroll({-5000, 0});
    EXPECT_EQ(t.strip->Rect().AnchoredPosition().x, -500);
    s.OnScroll({20000, 0});
    EXPECT_EQ(t.strip->Rect().AnchoredPosition().x, 0);

    // An x other than zero shows that a vertical scroller keeps the strip's place across its axis
    // and does not reset it.
    t.strip->Rect().SetAnchoredPosition({7, 0});
    CScrollable up(*t.strip, SwipeAxis::Vertical, {0, 100});
    up.OnScroll({50, 60});
    EXPECT_EQ(t.strip->Rect().AnchoredPosition(), Vector2(7, 30));
    up.OnScroll({0, 1000});
    EXPECT_EQ(t.strip->Rect().AnchoredPosition(), Vector2(7, 100));
}

TEST(CScrollableTest, GlideLosesNineTenthsOfItsSpeedEveryQuarterSecondAndStopsBelowOneUnit) {
    ScaledTree t;
    // The range is wide enough that no limit cuts the glide short, which leaves the decay as the
    // only thing that stops it.
    CScrollable s(*t.strip, SwipeAxis::Horizontal, {-1e6f, 1e6f});
    Fling(s, *t.strip, 2000.0f);
    EXPECT_FLOAT_EQ(s.Velocity().x, 2000.0f);

    const float dt = 1.0f / 64.0f;
    float lastX = t.strip->Rect().AnchoredPosition().x;
    for (int frame = 1; frame <= 16; ++frame) {
        s.UpdateScroll(dt);
        const float x = t.strip->Rect().AnchoredPosition().x;
        EXPECT_GT(x, lastX) << "frame " << frame;
        lastX = x;
    }
    // 16 frames are a quarter of a second and 0.0001^0.25 = 0.1, so 2000 comes down to 200.
    EXPECT_NEAR(s.Velocity().x, 200.0f, 0.05f);
    // 2000 * 0.0001^t falls below 1 between t = 0.8125 (frame 52) and t = 0.828 (frame 53).
    for (int frame = 17; frame <= 52; ++frame) {
        s.UpdateScroll(dt);
    }
    // At frame 52 the speed is still about 1.12. One frame later it would be about 0.97, so it is
    // set to exactly zero.
    EXPECT_GT(s.Velocity().x, 1.0f);
    s.UpdateScroll(dt);
    EXPECT_EQ(s.Velocity().x, 0.0f);
    const float stoppedAt = t.strip->Rect().AnchoredPosition().x;
    s.UpdateScroll(dt);
    EXPECT_EQ(t.strip->Rect().AnchoredPosition().x, stoppedAt);
    // Each frame first decays the speed, then moves by it: the sum of the 52 decayed steps.
    double covered = 0.0;
    for (int k = 1; k <= 52; ++k) {
        // The exponent starts at k = 1 because the first step already uses a decayed speed. The
        // sum is about 201.8 units.
        covered += 2000.0 * std::pow(0.0001, k / 64.0) / 64.0;
    }
    // Takes off the 1000 units that Fling itself moved the strip before the glide.
    EXPECT_NEAR(stoppedAt - 1000.0f, covered, 0.05);
}

TEST(CScrollableTest, FastReleaseTowardsALimitStopsAtTheLimitAtTheLatest) {
    struct Case {
        float speed;
        float expected;
    };
    for (const Case c : {Case{-3000.0f, -500.0f}, Case{3000.0f, 0.0f}}) {
        ScaledTree t;
        t.strip->Rect().SetAnchoredPosition({-250, 0});
        CScrollable s(*t.strip, SwipeAxis::Horizontal, {-500, 0});
        s.OnBeginScroll();
        s.UpdateScroll(0.5f);
        // 3000 * 0.25 = 750 units from -250 already goes past either limit, so the strip is at the
        // limit when released and the glide must not push it through.
        s.OnScroll({c.speed * 0.25f * 2.0f, 0});  // pixels at scale two: a quarter of a second's worth
        s.UpdateScroll(0.5f);
        s.OnEndScroll();
        // Two seconds of glide, checked at every frame, so that even a brief step outside the
        // range is caught.
        for (int frame = 0; frame < 128; ++frame) {
            s.UpdateScroll(1.0f / 64.0f);
            const float x = t.strip->Rect().AnchoredPosition().x;
            ASSERT_GE(x, -500.0f);
            ASSERT_LE(x, 0.0f);
        }
        EXPECT_EQ(t.strip->Rect().AnchoredPosition().x, c.expected) << c.speed;
    }
}

TEST(CScrollableTest, ZeroFrameTimeMeasuresNothingAndKeepsNumbersFinite) {
    ScaledTree t;
    CScrollable s(*t.strip, SwipeAxis::Horizontal, {-500, 0});
    s.OnBeginScroll();
    s.OnScroll({-100, 0});
    // Distance over a frame time of zero has no speed. It has to count as zero, because an
    // infinite or undefined speed would spoil the position in the glide that follows.
    s.UpdateScroll(0.0f);
    EXPECT_EQ(s.Velocity(), Vector2());
    s.OnEndScroll();
    s.UpdateScroll(0.0f);
    s.UpdateScroll(1.0f / 64.0f);
    EXPECT_TRUE(std::isfinite(t.strip->Rect().AnchoredPosition().x));
    // 100 pixels are 50 units. With no speed measured, letting go adds no glide.
    EXPECT_EQ(t.strip->Rect().AnchoredPosition().x, -50.0f);
}

namespace {

// A 1000-unit wide root with a strip holding content of the given width at x = `c`.
class UIScrollableTest : public ::testing::Test {
protected:
    // Left is half the content's width less half the root's, less c, and Right is the same plus c.
    // The strip may move from -Right to Left. For 3000 in 1000 with c = 200 that is 1500 - 500 -
    // 200 = 800 and 1200.
    void Build(float contentWidth, float c) {
        auto root = std::make_unique<Node>("Root");
        root->Rect().SetAnchoredPosition({500, 400});
        root->Rect().SetSizeDelta({1000, 800});
        Node* strip = root->AddChild(std::make_unique<Node>("Strip"));
        strip->Rect().SetSizeDelta({1000, 200});
        strip->AddImage();
        Node* content = strip->AddChild(std::make_unique<Node>("Content"));
        content->Rect().SetSizeDelta({contentWidth, 200});
        content->Rect().SetAnchoredPosition({c, 0});
        scroll = &strip->AddBehaviour<UI::UIScrollable>();
        // Set before the first step, so that the behaviour has its content when it first measures
        // the widths.
        scroll->m_reference = content;
        rootNode = root.get();
        stripNode = strip;
        // The stage takes over the tree here. The plain pointers kept above stay usable because
        // the nodes themselves do not move.
        world.GetStage().AddRoot(std::move(root));
        world.Step();
    }
    float X() const { return stripNode->Rect().AnchoredPosition().x; }
    // A finger drag across the strip's middle, with the dead zone left behind first.
    void Swipe(float dx) {
        // Taken from where the strip is now, so that swipes can follow one another. The 30 pixels
        // of the first move start the drag and are not part of dx.
        const Vector2 from = stripNode->Rect().WorldPosition();
        world.Backend().Down(from);
        world.Step();
        world.Backend().Move({from.x + (dx > 0 ? 30.0f : -30.0f), from.y});
        world.Step();
        world.Backend().Move({from.x + (dx > 0 ? 30.0f : -30.0f) + dx, from.y});
        world.Step();
        world.Backend().Up({from.x + (dx > 0 ? 30.0f : -30.0f) + dx, from.y});
        world.Step();
    }

    HeadlessWorld world{{1000, 800}};
    Node* rootNode = nullptr;
    Node* stripNode = nullptr;
    UI::UIScrollable* scroll = nullptr;
};

}  // namespace

TEST_F(UIScrollableTest, WideCentredContentStartsAtItsLeftEndAndMovesBetweenItsLimits) {
    Build(3000, 0);
    EXPECT_FLOAT_EQ(scroll->Left(), 1000.0f);
    EXPECT_FLOAT_EQ(scroll->Right(), 1000.0f);
    EXPECT_FLOAT_EQ(X(), 1000.0f);
    Swipe(-400);
    EXPECT_FLOAT_EQ(X(), 600.0f);
    // From 600 this would reach -4400, so it is held at -Right.
    Swipe(-5000);
    EXPECT_FLOAT_EQ(X(), -1000.0f);
    Swipe(5000);
    EXPECT_FLOAT_EQ(X(), 1000.0f);
}

TEST_F(UIScrollableTest, ANewScreenWidthLimitsItAgainAndTakesItBackToItsLeftEnd) {
    Build(3000, 200);
    EXPECT_FLOAT_EQ(scroll->Left(), 800.0f);
    EXPECT_FLOAT_EQ(scroll->Right(), 1200.0f);
    Swipe(-700);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    world.Step();
    EXPECT_FLOAT_EQ(X(), 100.0f) << "the same width changes nothing";
    // 100 would also fit the new range of -900 to 500. Ending at 500 shows that a new width sends
    // the strip back to its left end and does not merely clamp it.
    rootNode->Rect().SetSizeDelta({1600, 800});
    world.Step();
    EXPECT_FLOAT_EQ(scroll->RootWidth(), 1600.0f);
    EXPECT_FLOAT_EQ(scroll->Left(), 500.0f);
    EXPECT_FLOAT_EQ(scroll->Right(), 900.0f);
    EXPECT_FLOAT_EQ(X(), 500.0f);
}

TEST(UIDraggableTest, PickedUpNodeComesToTheFrontAndFollowsTheFingerInLayoutUnits) {
    HeadlessWorld world{{1280, 800}};
    auto root = std::make_unique<Node>("Root");
    root->Rect().SetAnchoredPosition({640, 400});
    root->Rect().SetSizeDelta({640, 400});
    root->Rect().SetLocalScale({2, 2});
    Node* card = root->AddChild(std::make_unique<Node>("Card"));
    card->AddImage();
    card->AddBehaviour<UI::UIDraggable>();
    // Without a sibling the card would have index 0 both before and after, and coming to the front
    // could not be seen.
    root->AddChild(std::make_unique<Node>("Other"));
    world.GetStage().AddRoot(std::move(root));
    world.Step();
    ASSERT_EQ(card->SiblingIndex(), 0);

    world.Backend().Down({640, 400});
    world.Step();
    world.Backend().Move({680, 400});  // begins the drag; inside the dead zone
    world.Step();
    EXPECT_EQ(card->SiblingIndex(), 1);
    EXPECT_EQ(card->Rect().AnchoredPosition(), Vector2(0, 0));
    world.Backend().Move({700, 360});
    world.Step();
    // Counted from the press and not from the end of the dead zone: 60 pixels right and 40 down,
    // halved by the scale.
    EXPECT_EQ(card->Rect().AnchoredPosition(), Vector2(30, -20)) << "the pressed point is under the finger";
    world.Backend().Up({700, 360});
    world.Step();
    EXPECT_EQ(card->Rect().AnchoredPosition(), Vector2(30, -20));
}
