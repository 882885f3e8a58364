#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "pretend/input/DragTestScene.h"
#include "pretend/input/PtdDraggable.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdDraggable;
using Pretend::PtdObject;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;
using Scour::Testing::ProbeJournal;

namespace {

constexpr float kDt = 1.0f / 64.0f;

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
  {"name": "Slider", "rect": {"pos": [0, -300], "size": [60, 60]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable", "m_onlyHorizontalMove": true}]},
  )") + Scour::Testing::kEar;

class DragMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentProbe::s_journal = &journal;
        Scour::Testing::RegisterDragTestBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(kObjects), &error)) << error;
        world.Step(1, kDt);
        ASSERT_NE(Obj("Cup"), nullptr);
    }
    void TearDown() override { ComponentProbe::s_journal = nullptr; }

    PtdObject* Obj(const char* id) { return Scour::Testing::DragGameController(world)->GetObjectById(id); }
    Vector2 Pos(const char* id) { return Obj(id)->RootTransform().AnchoredPosition(); }
    void Down(Vector2 p) {
        world.Backend().Down(p);
        world.Step(1, kDt);
    }
    void Move(Vector2 p) {
        world.Backend().Move(p);
        world.Step(1, kDt);
    }
    void Up(Vector2 p) {
        world.Backend().Up(p);
        world.Step(1, kDt);
    }

    ProbeJournal journal;
    HeadlessWorld world;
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
    EXPECT_EQ(Obj("Cup")->GetNode().SiblingIndex(),
              static_cast<int>(Obj("Cup")->GetNode().Parent()->ChildCount()) - 1);
    EXPECT_EQ(Obj("Cup")->RootTransform().WorldPosition(), worldBefore);
    EXPECT_EQ(Pos("Cup"), Vector2(-190, 20));
    EXPECT_TRUE(Obj("Cup")->IsInAction());
    EXPECT_EQ(journal.With("ev_cup_up"), std::vector<std::string>{"ear got ev_cup_up Global"});

    Move(start + Vector2(40, 0));  // 30 past the begin: out of the dead zone
    EXPECT_EQ(Pos("Cup"), Vector2(-160, 20));
    Move(start + Vector2(100, -20));
    EXPECT_EQ(Pos("Cup"), Vector2(-100, 0));
    EXPECT_TRUE(journal.With("ev_cup_down").empty());

    Up(start + Vector2(100, -20));
    EXPECT_EQ(Pos("Cup"), Vector2(-100, 0));
    EXPECT_FALSE(Obj("Cup")->IsInAction());
    EXPECT_EQ(journal.With("ev_cup_down"), std::vector<std::string>{"ear got ev_cup_down Global"});
}

TEST_F(DragMoveTest, HorizontalOnlyIgnoresTheVerticalMovement) {
    const Vector2 start = OnScreen({0, -300});
    Down(start);
    Move(start + Vector2(10, 10));
    Move(start + Vector2(60, 90));
    EXPECT_EQ(Pos("Slider"), Vector2(50, -300));
    Up(start + Vector2(60, 90));
}

TEST_F(DragMoveTest, BorderCorrectsOneAxisPerMovementTheHorizontalFirst) {
    // Box 100 x 100 inside a 400 x 300 frame, both centred at (300, 0): x in [150, 450], y in [-100, 100].
    const Vector2 start = OnScreen({300, 0});
    Down(start);
    Move(start + Vector2(10, 0));
    Move(start + Vector2(260, 40));  // past the right edge
    EXPECT_EQ(Pos("Box"), Vector2(450, 40)) << "held at the right edge, vertical follows the finger";
    Move(start + Vector2(360, 140));  // past the right and the top edge at once
    EXPECT_EQ(Pos("Box"), Vector2(450, 140)) << "held at the right edge, vertical still follows the finger";
    Move(start + Vector2(330, 150));  // back inside horizontally, still past the top
    EXPECT_EQ(Pos("Box"), Vector2(420, 100));
    Move(start + Vector2(-400, -400));  // past the left and the bottom edge
    EXPECT_EQ(Pos("Box"), Vector2(150, -450));
    Move(start + Vector2(-390, -400));
    EXPECT_EQ(Pos("Box"), Vector2(160, -100));
    Up(start + Vector2(-390, -400));
}

TEST_F(DragMoveTest, InactiveComponentOrBusyObjectIsNotPickedUp) {
    struct Case {
        const char* why;
        bool inactive;
        bool inAction;
    };
    for (const Case& c : {Case{"inactive", true, false}, Case{"in action", false, true}}) {
        SCOPED_TRACE(c.why);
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
        EXPECT_TRUE(journal.With("ev_cup").empty());
        drag->SetIsActive(true);
        Obj("Cup")->SetInAction(false);
    }
}
