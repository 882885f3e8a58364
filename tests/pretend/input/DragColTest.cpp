/*
 * Drives a draggable duck with simulated finger movements and checks when touching a drop target
 * counts as a drop. A hit sends an event, ends the drag and locks the duck where it is; a separate
 * snap-back event later sends it home and unlocks it. The fixture loads the scene before each
 * test, and the journal of heard events shows which target was taken. Two further tests switch the
 * component off, before and during a drag, and expect no drop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDragCol.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Pretend::PtdDragCol;
using Pretend::PtdObject;
using Scour::Testing::OnScreen;

namespace {

// A power of two, so steps add up exactly in binary: the 0.5 s return takes 32 of them.
constexpr float kDt = 1.0f / 64.0f;

// Two overlapping drop targets, A listed first; the duck sits in a plain nest node.
const std::string kObjects = std::string(R"(
  {"name": "A", "rect": {"pos": [100, 0], "size": [100, 100]}},
  {"name": "B", "rect": {"pos": [120, 0], "size": [100, 100]}},
  {"name": "Nest", "rect": {"pos": [-300, 0], "size": [10, 10]}, "children": [
    {"name": "Duck", "rect": {"size": [60, 60]}, "image": {},
     "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragCol", "m_snapBackDuration": 0.5,
       "m_snapBackEv": {"m_type": 1, "m_eventId": "ev_duck_home"},
       "m_successDropEv": {"m_eventId": "ev_in_"},
       "m_dropTargets": ["Scene/Main/B", "Scene/Main/A"]}]}]},
  )") + Scour::Testing::kEar;

class DragColTest : public Scour::Testing::DragFixture {
protected:
    DragColTest() : DragFixture(kDt) {}
    void SetUp() override {
        // A fatal failure inside Start() would otherwise leave only Start(), and SetUp() would
        // carry on with a half-built scene.
        ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects)));
        ASSERT_NE(Col(), nullptr);
    }

    PtdObject* Duck() { return Obj("Duck"); }
    PtdDragCol* Col() { return Scour::Testing::ComponentOf<PtdDragCol>(world, "Duck"); }
    // Hides the fixture's Pos(name), hence the qualified call. The position is relative to the
    // current parent, so the same spot reads (0, 0) under Nest and (-300, 0) under Main.
    Vector2 Pos() { return DragFixture::Pos("Duck"); }
    // The name of the target hit is appended to the "ev_in_" prefix, so one search finds a drop on
    // either target.
    std::vector<std::string> Heard() const { return journal.With("ev_in_"); }
};

}  // namespace

TEST_F(DragColTest, FirstListedTargetHitLocksTheDuckUntilTheSnapBackEventReturnsIt) {
    const Vector2 start = OnScreen({-300, 0});
    Down(start);
    Move(start + Vector2(10, 0));
    Move(start + Vector2(200, 0));  // at -100: far from both
    EXPECT_TRUE(Heard().empty());
    // At 50 the duck spans [20, 80]: it touches A [50, 150] and B [70, 170]; B is listed first.
    Move(start + Vector2(350, 0));
    EXPECT_EQ(Heard(), std::vector<std::string>{"ear got ev_in_B Global"});
    EXPECT_TRUE(Col()->IsLocked());
    EXPECT_FALSE(Col()->IsDragging()) << "the hit ends the drag at once";
    EXPECT_FALSE(Duck()->IsInAction());
    EXPECT_EQ(Pos(), Vector2(50, 0));

    Move(start + Vector2(500, 100));  // the finger goes on; the duck does not
    world.Backend().Up(start + Vector2(500, 100));
    world.Step(5, kDt);
    EXPECT_EQ(Pos(), Vector2(50, 0)) << "not returned at release";
    // The drag moved the duck from Nest to Main, and it stays there, since the lock holds back the
    // return that a release would start.
    EXPECT_EQ(Duck()->GetNode().Parent()->Name(), "Main");
    EXPECT_FALSE(Col()->IsReturning());
    EXPECT_EQ(Heard().size(), 1u);

    // Locked: another drag does nothing.
    world.Drag(OnScreen({50, 0}), OnScreen({-100, -200}));
    EXPECT_EQ(Pos(), Vector2(50, 0));
    world.Step(5, kDt);
    EXPECT_FALSE(Col()->IsReturning());

    // Matches m_snapBackEv, which is what ends the wait; neither the release nor the time passed
    // did.
    Scour::Testing::DragGameController(world)->BroadcastEvent(nullptr, BaseSenderEv("ev_duck_home"));
    world.Step(1, kDt);
    EXPECT_FALSE(Col()->IsReturning()) << "one frame passes first";
    world.Step(1, kDt);
    EXPECT_TRUE(Col()->IsReturning());
    EXPECT_EQ(Duck()->GetNode().Parent()->Name(), "Nest");
    EXPECT_TRUE(Col()->IsLocked()) << "unlocked only when the return completes";
    // 33 steps cover the 32 of the return, and (0, 0) is home in Nest's space. The extra step
    // below lets the completion clear the lock.
    world.Step(33, kDt);
    EXPECT_EQ(Pos(), Vector2(0, 0));
    world.Step(1, kDt);
    EXPECT_FALSE(Col()->IsLocked());
    EXPECT_FALSE(Duck()->IsInAction());

    Down(start);
    Move(start + Vector2(10, 0));
    Move(start + Vector2(50, 0));
    EXPECT_TRUE(Col()->IsDragging()) << "draggable again";
    EXPECT_EQ(Duck()->GetNode().Parent()->Name(), "Main");
    // The offset counts from the press, the first 10 units included: -300 + 50 = -250.
    EXPECT_EQ(Pos(), Vector2(-250, 0));
}

TEST_F(DragColTest, NoDropTestWithoutARealDrag) {
    // Already over the targets: a gesture on an inactive component must not count as a drop.
    Col()->SetIsActive(false);
    // At 100 the duck spans [70, 130], which overlaps both A [50, 150] and B [70, 170], so overlap
    // alone would be enough for a hit.
    Duck()->RootTransform().SetAnchoredPosition({400, 0});  // (100, 0) in the main space
    const Vector2 on = OnScreen({100, 0});
    Down(on);
    Move(on + Vector2(10, 0));
    Move(on + Vector2(40, 0));
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Col()->IsLocked());
    Up(on + Vector2(40, 0));
}

TEST_F(DragColTest, DragWhoseComponentIsSwitchedOffOnTheWayDropsNowhere) {
    const Vector2 start = OnScreen({-300, 0});
    Down(start);
    Move(start + Vector2(10, 0));
    Move(start + Vector2(200, 0));
    // Makes sure the drag is really under way, so that the switch-off below interrupts it instead
    // of preventing it.
    ASSERT_TRUE(Col()->IsDragging());
    Col()->SetIsActive(false);
    Move(start + Vector2(360, 0));  // over both targets
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Col()->IsLocked());
    Up(start + Vector2(360, 0));
}
