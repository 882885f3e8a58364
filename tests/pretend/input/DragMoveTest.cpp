/*
 * Checks how an object follows a finger: when a drag begins, where the object goes, what limits it
 * and what ends the hold. A press alone moves nothing; a first movement begins the drag, takes the
 * object out of its parent and marks it as in action, and later movements place it by the finger's
 * distance from the press. The release, or hiding the object, clears that mark and sends the end
 * event. Most expected positions are therefore the starting place plus the finger's offset, cut
 * down by a border or a locked axis.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDraggable.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdDraggable;
using Pretend::PtdObject;
using Scour::Testing::OnScreen;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// The text ends with a comma because kEar adds the last object of the list. The cup is a child of
// the table at (-200, 0), so its own (10, 20) is (-190, 20) in the main space, which is where the
// tests press it.
const std::string kObjects = std::string(R"(
  {"name": "Table", "rect": {"pos": [-200, 0], "size": [300, 200]}, "behaviours": [{"type": "PtdObject"}],
   "children": [
    {"name": "Cup", "rect": {"pos": [10, 20], "size": [80, 80]}, "image": {},
     "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable",
       "m_hasBeginEv": true, "m_beginEv": {"m_eventId": "ev_cup_up"},
       "m_hasEndEv": true, "m_endEv": {"m_eventId": "ev_cup_down"}}]}]},
  {"name": "Frame", "rect": {"pos": [300, 0], "size": [400, 300]}},
  {"name": "Box", "rect": {"pos": [300, 0], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable", "m_isUsingBorder": true,
     "m_border": "Scene/Main/Frame"}]},
  {"name": "Puck", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pos": [100, 100], "size": [60, 60]},
   "image": {}, "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable", "m_isUsingBorder": true,
     "m_border": "Scene/Main"}]},
  {"name": "Slider", "rect": {"pos": [0, -300], "size": [60, 60]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable", "m_onlyHorizontalMove": true}]},
  )") + Scour::Testing::kEar;

class DragMoveTest : public Scour::Testing::DragFixture {
protected:
    DragMoveTest() : DragFixture(kDt) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects)));
        // The tests use the cup without checking the pointer, so a missing one has to stop them
        // here.
        ASSERT_NE(Obj("Cup"), nullptr);
    }
};

}  // namespace

TEST_F(DragMoveTest, PickingUpDetachesWithoutAJumpAndFollowsTheFingerOutsideTheDeadZone) {
    const Vector2 start = OnScreen({-190, 20});
    const Vector2 worldBefore = Obj("Cup")->RootTransform().WorldPosition();
    ASSERT_EQ(Obj("Cup")->Parent(), Obj("Table"));

    Down(start);
    Move(start + Vector2(10, 0));  // the drag begins here
    EXPECT_EQ(Obj("Cup")->Parent(), nullptr);
    EXPECT_EQ(Obj("Cup")->GetNode().Parent()->Name(), "Main");
    // The picked up object becomes the last child of Main, behind which no sibling follows.
    EXPECT_EQ(Obj("Cup")->GetNode().SiblingIndex(),
              static_cast<int>(Obj("Cup")->GetNode().Parent()->ChildCount()) - 1);
    EXPECT_EQ(Obj("Cup")->RootTransform().WorldPosition(), worldBefore);
    // Only the parent changed: the position read (10, 20) on the table and reads (-190, 20) under
    // Main for the same world place.
    EXPECT_EQ(Pos("Cup"), Vector2(-190, 20));
    EXPECT_TRUE(Obj("Cup")->IsInAction());
    EXPECT_EQ(journal.With("ev_cup_up"), std::vector<std::string>{"ear got ev_cup_up Global"});

    // The offset counts from the press, not from where the drag began: -190 + 40 = -150. The 10
    // pixels spent on starting the drag are caught up.
    Move(start + Vector2(40, 0));  // 30 past the begin: out of the dead zone, and under the finger
    EXPECT_EQ(Pos("Cup"), Vector2(-150, 20));
    Move(start + Vector2(100, -20));
    EXPECT_EQ(Pos("Cup"), Vector2(-90, 0));
    EXPECT_TRUE(journal.With("ev_cup_down").empty());

    Up(start + Vector2(100, -20));
    // The release adds no movement of its own; it only ends the drag.
    EXPECT_EQ(Pos("Cup"), Vector2(-90, 0));
    EXPECT_FALSE(Obj("Cup")->IsInAction());
    EXPECT_EQ(journal.With("ev_cup_down"), std::vector<std::string>{"ear got ev_cup_down Global"});
}

TEST_F(DragMoveTest, HorizontalOnlyIgnoresTheVerticalMovement) {
    const Vector2 start = OnScreen({0, -300});
    Down(start);
    // Both moves have a vertical part, so neither the one that begins the drag nor the one that
    // follows may leak into y.
    Move(start + Vector2(10, 10));
    Move(start + Vector2(60, 90));
    EXPECT_EQ(Pos("Slider"), Vector2(60, -300));
    Up(start + Vector2(60, 90));
}

TEST_F(DragMoveTest, BorderHoldsBothAxesEveryMovementAndTheObjectStillSlidesAlongASide) {
    // Box 100 x 100 inside a 400 x 300 frame, both centred at (300, 0): x in [150, 450], y in [-100, 100].
    struct Step {
        const char* why;
        Vector2 finger;  // from the press
        Vector2 box;
    };
    // The steps run in order within one drag. Each result comes from the finger's offset and not
    // from the last held place: (300, 300) asks for (600, 300) and is held at (450, 100), then
    // (100, 320) asks for (400, 320) and is held at (400, 100). If the overshoot were added up,
    // the last step would not land on (350, -20).
    const Step steps[] = {
        {"a quick flick past the upper right corner", {300, 300}, {450, 100}},
        {"along the top side, held above it", {100, 320}, {400, 100}},
        {"along the right side, held right of it", {400, -50}, {450, -50}},
        {"a quick flick past the lower left corner", {-500, -400}, {150, -100}},
        {"back inside: the pressed point is under the finger again", {50, -20}, {350, -20}},
    };
    const Vector2 start = OnScreen({300, 0});
    Down(start);
    Move(start + Vector2(10, 0));  // the drag begins here
    for (const Step& s : steps) {
        Move(start + s.finger);
        EXPECT_EQ(Pos("Box"), s.box) << s.why;
    }
    // Released at the same point as the last step, so the box must stay where that step left it.
    Up(start + steps[std::size(steps) - 1].finger);
    EXPECT_EQ(Pos("Box"), Vector2(350, -20));
}

TEST_F(DragMoveTest, BorderWithOtherAnchorsHoldsTheObjectOnTheScreen) {
    // The puck sits near the lower left corner, anchored there; its border is the whole main screen.
    const Vector2 start(100, 100);
    Down(start);
    Move(start + Vector2(10, 0));
    // Asks for (-300, -200). The puck is 60 wide and high, so its centre is held 30 from the left
    // and bottom edges. World positions are compared because the puck's anchored position counts
    // from another anchor than the border's.
    Move(start + Vector2(-400, -300));  // a quick flick past the corner
    EXPECT_EQ(Obj("Puck")->RootTransform().WorldPosition(), Vector2(30, 30)) << "held in the corner";
    // The axes are held apart: x = 100 + 200 = 300 is free to follow while y = -200 is still held
    // at 30.
    Move(start + Vector2(200, -300));
    EXPECT_EQ(Obj("Puck")->RootTransform().WorldPosition(), Vector2(300, 30)) << "sliding along the bottom";
    // The far limits 1250 and 770 are the screen's right and top edges, 1280 and 800, less half
    // the puck.
    Move(start + Vector2(1500, 900));
    EXPECT_EQ(Obj("Puck")->RootTransform().WorldPosition(), Vector2(1250, 770)) << "held in the far corner";
    Up(start + Vector2(1500, 900));
}

// Runs several finger paths in one scene and compares each reported place with the press. The
// frame that begins a drag may leave the cup where it is, but as soon as it moves it must have
// caught up the whole distance, with no offset left over from the start.
TEST_F(DragMoveTest, ThePressedPointStaysUnderTheFingerOnceTheDragMoves) {
    struct Case {
        const char* why;
        std::vector<Vector2> finger;  // movements, each from the press
    };
    std::vector<Vector2> slow;
    // 20 movements, 3 to 60 pixels from the press, so that the drag begins and leaves the dead
    // zone in small steps.
    for (int x = 3; x <= 60; x += 3) {
        slow.push_back({static_cast<float>(x), 0});
    }
    const Case cases[] = {
        {"a fast first movement of 40 pixels", {{40, 0}, {50, 0}, {62, 0}, {70, 0}, {130, 0}}},
        {"slow steps of 3 pixels", slow},
        {"a fast diagonal", {{30, -30}, {60, -60}, {95, -90}, {96, -91}}},
        {"out and back into the dead zone", {{40, 40}, {70, 70}, {45, 45}, {80, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Read again for each case, since the cup stays where the previous case dropped it.
        const Vector2 grabbed = Obj("Cup")->RootTransform().WorldPosition();
        const Vector2 press =
            grabbed + Vector2(12, -7);  // off the centre: the point, not the centre, follows
        Down(press);
        // Stays set once the cup has left its place, so a later frame that falls behind the finger
        // is still caught.
        bool moved = false;
        for (const Vector2& by : c.finger) {
            Move(press + by);
            const Vector2 now = Obj("Cup")->RootTransform().WorldPosition();
            if (now != grabbed) {
                moved = true;
            }
            // (45, 45) is only about 7 pixels from (40, 40), where that drag begins, so the cup is
            // not expected to follow there. The next movement to (80, 20) has to catch up in full.
            if (moved && !(by == Vector2(45, 45))) {  // a movement back into the dead zone is not reported
                EXPECT_EQ(now, grabbed + by) << "finger at +" << by.x << "," << by.y;
            }
        }
        // The position check is skipped until the cup moves, so a cup that stood still would pass
        // the loop unnoticed.
        EXPECT_TRUE(moved);
        Up(press + c.finger.back());
        EXPECT_EQ(Obj("Cup")->RootTransform().WorldPosition(), grabbed + c.finger.back());
    }
}

TEST_F(DragMoveTest, HorizontalOnlyCatchesUpHorizontally) {
    const Vector2 start = OnScreen({0, -300});
    Down(start);
    Move(start + Vector2(40, 30));  // begins the drag in one fast movement
    // x must be the full 70, which includes the 40 pixels of the movement that began the drag,
    // while y stays at -300.
    Move(start + Vector2(70, 50));
    EXPECT_EQ(Pos("Slider"), Vector2(70, -300));
    Up(start + Vector2(70, 50));
}

// Either condition alone must block the pick-up, so each case sets one and leaves the other clear.
// The gesture is long enough to carry the cup away if the drag began.
TEST_F(DragMoveTest, InactiveComponentOrBusyObjectIsNotPickedUp) {
    struct Case {
        const char* why;
        bool inactive;
        bool inAction;
    };
    for (const Case& c : {Case{"inactive", true, false}, Case{"in action", false, true}}) {
        SCOPED_TRACE(c.why);
        // Both cases share one world, so lines left by an earlier case would spoil the check for
        // silence.
        journal.lines.clear();
        auto* drag = Scour::Testing::ComponentOf<PtdDraggable>(world, "Cup");
        drag->SetIsActive(!c.inactive);
        Obj("Cup")->SetInAction(c.inAction);
        EXPECT_EQ(drag->CanStartDrag(), false);
        const Vector2 start = OnScreen({-190, 20});
        Down(start);
        Move(start + Vector2(10, 0));
        Move(start + Vector2(100, 0));
        Up(start + Vector2(100, 0));
        EXPECT_EQ(Pos("Cup"), Vector2(10, 20));
        EXPECT_EQ(Obj("Cup")->Parent(), Obj("Table"));
        EXPECT_FALSE(drag->IsDragging());
        // Matches both ev_cup_up and ev_cup_down, so neither a begin nor an end may have been
        // sent.
        EXPECT_TRUE(journal.With("ev_cup").empty());
        // Undoes both blocks, so that the next case is held back by its own condition alone.
        drag->SetIsActive(true);
        Obj("Cup")->SetInAction(false);
    }
}

TEST_F(DragMoveTest, ASecondFingerOnTheHeldObjectNeitherMovesItNorLetsItGo) {
    const Vector2 press = OnScreen({-190, 20});
    Down(press);
    Move(press + Vector2(10, 0));
    Move(press + Vector2(100, 0));
    ASSERT_EQ(Pos("Cup"), Vector2(-90, 20));
    // A second finger presses the cup where it now is, drags it away and lifts.
    const Vector2 second = OnScreen({-90, 20});
    // The fixture's helpers pass no finger number, so the second finger goes straight to the
    // backend as 1, and each touch needs its own frame.
    world.Backend().Down(second, 1);
    world.Step(1, kDt);
    for (const float by : {30.0f, 60.0f, 200.0f}) {
        world.Backend().Move(second + Vector2(0, by), 1);
        world.Step(1, kDt);
        EXPECT_EQ(Pos("Cup"), Vector2(-90, 20)) << "second finger " << by << " away";
    }
    world.Backend().Up(second + Vector2(0, 200), 1);
    world.Step(1, kDt);
    auto* drag = Scour::Testing::ComponentOf<PtdDraggable>(world, "Cup");
    // Lifting the second finger must not end the drag or send the begin event again.
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_TRUE(journal.With("ev_cup_down").empty());
    EXPECT_EQ(journal.With("ev_cup_up").size(), 1u);

    // The first finger still carries it, and lets it go.
    Move(press + Vector2(150, 0));
    // Still measured from the first finger's press: -190 + 150 = -40. The second finger's 200
    // pixels left no trace.
    EXPECT_EQ(Pos("Cup"), Vector2(-40, 20));
    Up(press + Vector2(150, 0));
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_FALSE(Obj("Cup")->IsInAction());
    EXPECT_EQ(journal.With("ev_cup_down").size(), 1u);
}

TEST_F(DragMoveTest, AnObjectHiddenWhileHeldIsLetGoOnceAndCanBeTakenAgain) {
    const Vector2 press = OnScreen({-190, 20});
    Down(press);
    Move(press + Vector2(10, 0));
    Move(press + Vector2(100, 0));
    auto* drag = Scour::Testing::ComponentOf<PtdDraggable>(world, "Cup");
    ASSERT_TRUE(drag->IsDragging());
    // Hides the node while the finger is still down. The next frame must end the drag without a
    // release: the mark is cleared and the end event sent.
    Obj("Cup")->GetNode().SetActive(false);
    world.Step(1, kDt);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_FALSE(Obj("Cup")->IsInAction()) << "not left busy for good";
    EXPECT_EQ(journal.With("ev_cup_down").size(), 1u);
    // The real release arrives while the cup is hidden, when its drag is already over.
    Up(press + Vector2(100, 0));
    Obj("Cup")->GetNode().SetActive(true);
    world.Step(1, kDt);
    EXPECT_EQ(journal.With("ev_cup_down").size(), 1u) << "the lost release ends nothing twice";

    // The cup was left at (-90, 20), so the new press starts there and 60 pixels bring it to -30.
    // The second end event belongs to this drag.
    const Vector2 again = OnScreen({-90, 20});
    Down(again);
    Move(again + Vector2(10, 0));
    Move(again + Vector2(60, 0));
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(Pos("Cup"), Vector2(-30, 20));
    Up(again + Vector2(60, 0));
    EXPECT_EQ(journal.With("ev_cup_down").size(), 2u);
}

// Replaces the scene from SetUp with a lamp whose two children carry touch components but have
// neither an object nor an image. A tap on the lamp reaches them, so freeing the children must end
// that while the lamp's own drag keeps working.
TEST_F(DragMoveTest, TouchComponentsOnAPlainNodeThatIsFreedHearNoMoreTouchesAndTheRestStillDo) {
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(std::string(R"(
      {"name": "Lamp", "rect": {"pos": [0, 200], "size": [100, 100]}, "image": {},
       "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable",
         "m_hasEndEv": true, "m_endEv": {"m_eventId": "ev_lamp_down"}}],
       "children": [
         {"name": "Switch", "behaviours": [{"type": "PtdTappable", "m_tapData": [{"m_eventId": "ev_click"}]}]},
         {"name": "Dimmer", "behaviours": [{"type": "PtdPressable",
           "m_hasStartPressEv": true, "m_startPressEv": {"m_eventId": "ev_press"}}]}]},)") +
                                                              Scour::Testing::kEar),
                                    &error))
        << error;
    world.Step(1, kDt);
    const Vector2 lamp = OnScreen({0, 200});
    // The first tap proves that both children hear touches; without it the unchanged counts below
    // would prove nothing.
    world.Tap(lamp);
    ASSERT_EQ(journal.With("ev_click").size(), 1u);
    ASSERT_EQ(journal.With("ev_press").size(), 1u);

    world.GetStage().Free(world.GetStage().Find("Scene/Main/Lamp/Switch"));
    world.GetStage().Free(world.GetStage().Find("Scene/Main/Lamp/Dimmer"));
    world.Step(1, kDt);
    world.Tap(lamp);
    EXPECT_EQ(journal.With("ev_click").size(), 1u);
    EXPECT_EQ(journal.With("ev_press").size(), 1u);
    world.Drag(lamp, lamp + Vector2(80, 0), 4);
    EXPECT_EQ(Pos("Lamp"), Vector2(80, 200));
    // Exactly one end event: the two taps before began no drag on the lamp.
    EXPECT_EQ(journal.With("ev_lamp_down").size(), 1u);
}
