/*
 * Checks that a dragged object goes back to its home, made of a parent node and a position on it.
 * A release hangs the object under that node again at once, keeping its place on screen, and a
 * tween then moves it home while it is marked as in action. Two broadcast events act on the same
 * home: one makes the current place the new home, the other starts a return without a drag.
 * Durations are checked by counting frames, so each helper call that plays a frame is part of the
 * sum.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDragSnapBack.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Pretend::PtdDragSnapBack;
using Pretend::PtdObject;
using Scour::Testing::OnScreen;

namespace {

// At this frame time the towel's 0.5 s return takes 32 frames and the rag's 0.25 s takes 16, with
// no rounding.
constexpr float kDt = 1.0f / 64.0f;

// The towel hangs on a plain hook node inside the shelf object; the rag hangs on a peg of no object at all.
const char* kObjects = R"(
  {"name": "Shelf", "rect": {"pos": [-300, 0], "size": [300, 200]}, "behaviours": [{"type": "PtdObject"}],
   "children": [{"name": "Hook", "rect": {"pos": [20, 30], "size": [10, 10]}, "children": [
    {"name": "Towel", "rect": {"pos": [10, 10], "size": [80, 80]}, "image": {},
     "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragSnapBack", "m_snapBackDuration": 0.5,
       "m_setDefaultEv": {"m_type": 1, "m_eventId": "ev_towel_here"},
       "m_snapBackEv": {"m_type": 1, "m_eventId": "ev_towel_home"}}]}]}]},
  {"name": "Peg", "rect": {"pos": [300, 200], "size": [10, 10]}, "children": [
    {"name": "Rag", "rect": {"pos": [0, 0], "size": [60, 60]}, "image": {},
     "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragSnapBack", "m_snapBackDuration": 0.25}]}]})";

class DragSnapBackTest : public Scour::Testing::DragFixture {
protected:
    DragSnapBackTest() : DragFixture(kDt) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects)));
        ASSERT_NE(Obj("Towel"), nullptr);
    }

    PtdDragSnapBack* Snap(const char* id) { return Scour::Testing::ComponentOf<PtdDragSnapBack>(world, id); }
    // Down, a move that begins the drag, a move to `by` from the press, and (unless told not to) the release.
    void Drag(Vector2 from, Vector2 by, bool release = true) {
        Down(from);
        // These 10 pixels only begin the drag; the offset `by` still counts from the press, not
        // from here.
        Move(from + Vector2(10, 0));
        Move(from + by);
        if (release) {
            Up(from + by);
        }
    }
    // Plays no frame, so callers can check what happens within the call itself and count the
    // frames after it.
    void Broadcast(const char* eventId) {
        Scour::Testing::DragGameController(world)->BroadcastEvent(nullptr, BaseSenderEv(eventId));
    }
};

}  // namespace

TEST_F(DragSnapBackTest, DroppedTowelReturnsToItsHookInsideTheShelfInTheReturnTime) {
    // Shelf (-300, 0), hook (20, 30) and towel (10, 10) add up to (-270, 40) in the main space.
    const Vector2 towel = OnScreen({-270, 40});
    Drag(towel, {220, -140});
    // The release re-parents at once; the tween starts moving in the next frame.
    EXPECT_EQ(Obj("Towel")->Parent(), Obj("Shelf"));
    // The nearest object above is the shelf, but the node is the hook between them; both have to
    // be restored.
    EXPECT_EQ(Obj("Towel")->GetNode().Parent()->Name(), "Hook");
    EXPECT_TRUE(Obj("Towel")->IsInAction());
    EXPECT_TRUE(Snap("Towel")->IsReturning());
    // Dropped at (-50, -100) in the main space, which is (230, -130) on the hook: no jump.
    const Vector2 dropped(230, -130);
    const Vector2 home(10, 10);
    EXPECT_EQ(Pos("Towel"), dropped);
    // 16 of the 32 frames bring the towel half way, to (120, -50) on the hook.
    world.Step(16, kDt);
    EXPECT_EQ(Pos("Towel"), Vector2::Lerp(dropped, home, 0.5f));

    // Busy while returning: a new gesture does not pick it up.
    Down(OnScreen({-50 - 110, -100 + 60}));
    // The press at (-160, -40) falls on the moving towel, whose centre is now about (-160, -20),
    // so only the busy mark keeps it from being taken.
    EXPECT_FALSE(Snap("Towel")->IsDragging());
    // Sent without a frame of its own; the next step handles it.
    world.Backend().Up(OnScreen({-50 - 110, -100 + 60}));

    // The press above also played a frame, so 16 + 1 + 15 = 32 frames are the full 0.5 s.
    world.Step(15, kDt);
    EXPECT_EQ(Pos("Towel"), home) << "0.5 s of movement";
    EXPECT_TRUE(Obj("Towel")->IsInAction()) << "the tween reports its end on the next update";
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Towel")->IsInAction());
    EXPECT_FALSE(Snap("Towel")->IsReturning());

    Drag(towel, {100, 0}, false);
    EXPECT_TRUE(Snap("Towel")->IsDragging()) << "draggable again once home";
    EXPECT_EQ(Pos("Towel"), Vector2(-170, 40));
}

TEST_F(DragSnapBackTest, ObjectWithoutParentObjectReturnsUnderTheNodeItCameFrom) {
    ASSERT_EQ(Obj("Rag")->Parent(), nullptr);
    Drag(OnScreen({300, 200}), {-200, -200});
    EXPECT_EQ(Obj("Rag")->GetNode().Parent()->Name(), "Peg");
    // 16 frames of movement for 0.25 s and one more for the tween to report its end.
    world.Step(17, kDt);
    EXPECT_EQ(Pos("Rag"), Vector2(0, 0));
    EXPECT_EQ(Obj("Rag")->RootTransform().WorldPosition(), OnScreen({300, 200}));
    EXPECT_FALSE(Obj("Rag")->IsInAction());
}

TEST_F(DragSnapBackTest, SetDefaultDuringADragMakesTheDropPlaceTheNewHome) {
    // The finger stays down, so the towel is under Main at (-170, -60) when the event arrives. The
    // home taken over is that place, with no parent object.
    Drag(OnScreen({-270, 40}), {100, -100}, false);
    Broadcast("ev_towel_here");
    EXPECT_EQ(Snap("Towel")->OriginParent(), nullptr);
    EXPECT_EQ(Snap("Towel")->OriginPos(), Vector2(-170, -60));
    world.Backend().Up(OnScreen({-170, -60}));
    // 40 frames are longer than a 32-frame return, so a trip back to the hook would be noticed.
    world.Step(40, kDt);
    EXPECT_EQ(Obj("Towel")->GetNode().Parent()->Name(), "Main");
    EXPECT_EQ(Obj("Towel")->Parent(), nullptr);
    EXPECT_EQ(Pos("Towel"), Vector2(-170, -60));
}

TEST_F(DragSnapBackTest, SnapBackEventWaitsOneFrameThenReturns) {
    Obj("Towel")->RootTransform().SetAnchoredPosition({200, 200});
    Broadcast("ev_towel_home");
    world.Step(1, kDt);
    EXPECT_FALSE(Snap("Towel")->IsReturning()) << "one whole frame passes first";
    EXPECT_EQ(Pos("Towel"), Vector2(200, 200));
    world.Step(1, kDt);
    EXPECT_TRUE(Snap("Towel")->IsReturning());
    EXPECT_TRUE(Obj("Towel")->IsInAction());
    // The first of these frames does not move the towel yet, so 17 frames give 16 of movement:
    // half way, at (105, 105).
    world.Step(17, kDt);
    EXPECT_EQ(Pos("Towel"), Vector2::Lerp({200, 200}, {10, 10}, 0.5f));
    // The other 16 frames of movement, then one in which the tween reports its end and the busy
    // mark is cleared.
    world.Step(17, kDt);
    EXPECT_EQ(Pos("Towel"), Vector2(10, 10));
    EXPECT_FALSE(Obj("Towel")->IsInAction());
}

TEST_F(DragSnapBackTest, InactiveSnapBackIgnoresItsEvents) {
    Snap("Towel")->SetIsActive(false);
    Obj("Towel")->RootTransform().SetAnchoredPosition({200, 200});
    Broadcast("ev_towel_home");
    // An active towel would be returning after two frames, so three are enough to show that the
    // event was ignored.
    world.Step(3, kDt);
    EXPECT_FALSE(Snap("Towel")->IsReturning());
    EXPECT_EQ(Pos("Towel"), Vector2(200, 200));
}
