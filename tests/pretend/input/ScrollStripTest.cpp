/*
 * Swipes strips in a headless scene and checks how far they move, which fingers they react to and
 * where their limits come from. The fixture tests share one scene of three strips and send fingers
 * through Swipe, then read positions from the node's rect. Letting go can start a glide, so a
 * position is read either while the finger is still down or after enough frames for the glide to
 * run out. The fit tests load a world of their own for each layout and compare the limits of the
 * behaviour, those of its scroller and the resulting position.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdScrollable.h"
#include "pretend/input/ScrollableCell.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdObject;
using Pretend::PtdScrollable;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Three strips: toys in a plain strip node inside a shelf object; a strip that blocks its items (the fish
// drags on its own); a strip whose own node is an object.
const char* kObjects = R"(
  {"name": "Shelf", "rect": {"pos": [0, -200], "size": [600, 120]}, "behaviours": [{"type": "PtdObject"}],
   "children": [{"name": "Strip", "rect": {"size": [1200, 120]}, "image": {},
     "behaviours": [{"type": "PtdScrollable", "m_axis": 0, "m_limit": [-300, 300]}],
     "children": [
       {"name": "Duck", "rect": {"pos": [-400, 0], "size": [100, 100]}, "image": {}, "behaviours": [{"type": "PtdObject"}]},
       {"name": "Boat", "rect": {"pos": [-200, 0], "size": [100, 100]}, "image": {}, "active": false,
        "behaviours": [{"type": "PtdObject"}]}]}]},
  {"name": "Locker", "rect": {"pos": [0, 200], "size": [600, 120]}, "behaviours": [{"type": "PtdObject"}],
   "children": [{"name": "Bars", "rect": {"size": [1200, 120]}, "image": {},
     "behaviours": [{"type": "PtdScrollable", "m_isChildBlock": true, "m_limit": [-300, 300]}],
     "children": [{"name": "Fish", "rect": {"pos": [-400, 0], "size": [100, 100]}, "image": {},
                   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable", "m_parentRemains": true}]}]}]},
  {"name": "Ribbon", "rect": {"pos": [0, 0], "size": [400, 80]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdScrollable", "m_axis": 1, "m_limit": [-100, 100]}]})";

// Loads the three strips afresh for each test, so no test sees a position or a glide left by
// another.
class ScrollStripTest : public Scour::Testing::DragFixture {
protected:
    ScrollStripTest() : DragFixture(kDt) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects))); }

    // The path starts below Main and must exist: the node is used without a null check, so a
    // misspelt path crashes instead of failing an expectation.
    PtdScrollable* Strip(const char* path) {
        return world.GetStage().Find(std::string("Scene/Main/") + path)->GetBehaviour<PtdScrollable>();
    }
    // Where the node at `path` below Main is, whether it is an object or not.
    Vector2 Pos(const char* path) {
        return world.GetStage().Find(std::string("Scene/Main/") + path)->Rect().AnchoredPosition();
    }
    // A finger that begins a drag at `at`, then moves by `by` in one movement past the dead zone, and
    // (unless told not to) lets go.
    void Swipe(Vector2 at, Vector2 by, bool release = true) {
        Down(at);
        // The first 10 pixels only start the drag and do not move a strip. A draggable does count
        // them, which is why the same swipe gives a strip -60 and the fish -50.
        Move(at + Vector2(10, 0));
        Move(at + Vector2(10, 0) + by);
        if (release) {
            Up(at + Vector2(10, 0) + by);
        }
    }
};

}  // namespace

TEST_F(ScrollStripTest, ItemsInsideTheStripScrollItUntilTheyAreTakenOut) {
    ASSERT_EQ(Strip("Shelf/Strip")->Cells().size(), 2u) << "inactive items get a cell too";
    // The shelf is at (0, -200), the strip at its centre and the duck 400 to the left, which makes
    // (-400, -200) from the centre of Main.
    const Vector2 duck = OnScreen({-400, -200});
    Swipe(duck, {-60, 0}, false);
    EXPECT_EQ(Pos("Shelf/Strip"), Vector2(-60, 0)) << "the movement past the dead zone, no more";
    // Lifts where the finger already is, 10 - 60 = -50 from the start, so the release adds no
    // movement of its own.
    world.Backend().Up(duck + Vector2(-50, 0));
    // 80 frames are 1.25 s, long enough for the glide to end. The position kept below must be one
    // at rest, or leftover glide would look like scrolling.
    world.Step(80, kDt);

    // Taken out of the shelf (as a drag that detaches it does): from the next frame it scrolls nothing.
    Obj("Duck")->SetParent(nullptr);
    world.Step(1, kDt);
    // The cell stays in the list when its item leaves and just stops listening, which lets the
    // same item scroll the strip again after its return.
    EXPECT_FALSE(Strip("Shelf/Strip")->Cells()[0]->IsListening());
    const Vector2 before = Pos("Shelf/Strip");
    // Starts from where the duck is now, because the strip has carried it away from its first
    // place.
    Swipe(Obj("Duck")->RootTransform().WorldPosition(), {-60, 0});
    world.Step(80, kDt);
    EXPECT_EQ(Pos("Shelf/Strip"), before);

    // Back under its first parent object, it scrolls the strip again.
    Obj("Duck")->SetParent(Obj("Shelf"));
    // Listening is brought up to date by a frame, so the swipe has to wait for one after the
    // change of parent.
    world.Step(1, kDt);
    // The duck now hangs from the shelf object itself and not from the strip node, yet its cell
    // listens again: the parent object decides, not the place in the node tree.
    Swipe(Obj("Duck")->RootTransform().WorldPosition(), {40, 0}, false);
    EXPECT_EQ(Pos("Shelf/Strip"), before + Vector2(40, 0));
}

TEST_F(ScrollStripTest, BlockingStripIgnoresItsItemsButScrollsFromItsOwnArea) {
    // With its children blocked the strip makes no cells, so a finger on the fish has no way to
    // reach it.
    EXPECT_TRUE(Strip("Locker/Bars")->Cells().empty());
    // The fish moves under the finger; the strip stays.
    Swipe(OnScreen({-400, 200}), {-60, 0});
    world.Step(80, kDt);
    EXPECT_EQ(Pos("Locker/Bars"), Vector2(0, 0));
    EXPECT_EQ(Pos("Locker/Bars/Fish"), Vector2(-450, 0)) << "the finger went 10 right, then 60 left";
    // 100 right of the centre is bare strip, well clear of the fish at -450. The distance is far
    // more than the range, so the strip must stop at -300.
    Swipe(OnScreen({100, 200}), {-5000, 0});
    world.Step(80, kDt);
    EXPECT_EQ(Pos("Locker/Bars"), Vector2(-300, 0));
}

TEST_F(ScrollStripTest, StripOnItsOwnObjectMovesOncePerMovementAlongItsAxis) {
    EXPECT_TRUE(Strip("Ribbon")->Cells().empty()) << "its own object reaches it through its own handler";
    Swipe(OnScreen({0, 0}), {30, 50}, false);
    // The 30 across is dropped because the axis is vertical. Were the movement also passed on by a
    // cell, it would count twice and give 100.
    EXPECT_EQ(Pos("Ribbon"), Vector2(0, 50));
    world.Backend().Up(OnScreen({40, 50}));
    world.Step(200, kDt);
    // The glide may carry the strip on upwards by an amount left open here, but not back below 50
    // nor past its limit of 100.
    EXPECT_GE(Pos("Ribbon").y, 50.0f);
    EXPECT_LE(Pos("Ribbon").y, 100.0f);
}

// A strip longer than its view may move until either end meets the view's edge: 1600 in 1000
// leaves 600 to travel, which is -300 to 300 about the centre, or -600 to 0 when hung by its left
// end. A shorter strip gets two equal limits that hold it in the middle: 600 in 1000, hung from
// the left, sits at (1000 - 600) / 2 = 200.
TEST(ScrollStripFit, LimitsFromTheParentPutTheStripsEndsAtTheViewsEdgesAndFollowItsSize) {
    const std::string hungLeft = R"("anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], )";
    struct Case {
        const char* why;
        std::string view;   // the view's rect
        std::string strip;  // the strip's rect, less its place
        int axis;
        Vector2 limits;
        Vector2 wider;  // once the view has grown by 200 along the axis
    };
    const Case cases[] = {
        {"longer than its view",
         R"("size": [1000, 120])",
         R"("size": [1600, 120])",
         0,
         {-300, 300},
         {-200, 200}},
        {"shorter: centred", R"("size": [1000, 120])", R"("size": [800, 120])", 0, {0, 0}, {0, 0}},
        {"hung from the view's left edge by its own left end",
         R"("size": [1000, 120])",
         hungLeft + R"("size": [1600, 120])",
         0,
         {-600, 0},
         {-400, 0}},
        {"shorter, hung from the left edge",
         R"("size": [1000, 120])",
         hungLeft + R"("size": [600, 120])",
         0,
         {200, 200},
         {300, 300}},
        {"upright", R"("size": [120, 400])", R"("size": [120, 1000])", 1, {-300, 300}, {-200, 200}},
        {"in a view off the centre of its own parent",
         R"("pos": [-250, 100], "size": [600, 120])",
         R"("size": [900, 120])",
         0,
         {-150, 150},
         {-50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessWorld world;
        Scour::Testing::RegisterDragTestBehaviours(world.Rt().Registry());
        // The strip comes far past any limit, with limits of its own that must give way.
        const std::string objects = R"({"name": "View", "rect": {)" + c.view +
                                    R"(}, "behaviours": [{"type": "PtdObject"}], "children": [
              {"name": "Strip", "image": {}, "rect": {"pos": [4000, 4000], )" +
                                    c.strip + R"(}, "behaviours": [{"type": "PtdScrollable", "m_axis": )" +
                                    std::to_string(c.axis) +
                                    R"(, "m_limit": [-5000, 5000], "m_limitToParent": true}]}]})";
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(objects), &error)) << error;
        world.Step(1, kDt);
        Platform::Node* node = world.GetStage().Find("Scene/Main/View/Strip");
        ASSERT_NE(node, nullptr);
        auto* scroll = node->GetBehaviour<PtdScrollable>();
        auto along = [&](Vector2 v) { return c.axis == 0 ? v.x : v.y; };
        auto across = [&](Vector2 v) { return c.axis == 0 ? v.y : v.x; };
        EXPECT_NEAR(scroll->m_limit.x, c.limits.x, 1e-3f);
        EXPECT_NEAR(scroll->m_limit.y, c.limits.y, 1e-3f);
        // Coming from 4000 the strip is beyond the upper limit, so it lands on that one and not in
        // the middle of its range.
        EXPECT_NEAR(along(node->Rect().AnchoredPosition()), c.limits.y, 1e-3f) << "moved into its limits";
        EXPECT_EQ(across(node->Rect().AnchoredPosition()), 4000.0f) << "the other axis is left alone";

        // The screen turns wider: the view grows, the limits follow and the strip is moved into them.
        Platform::Node* view = world.GetStage().Find("Scene/Main/View");
        // The view's anchors are a single point, so adding 200 to the size delta makes it exactly
        // 200 larger.
        view->Rect().SetSizeDelta(view->Rect().SizeDelta() +
                                  (c.axis == 0 ? Vector2(200, 0) : Vector2(0, 200)));
        world.Step(1, kDt);
        EXPECT_NEAR(scroll->m_limit.x, c.wider.x, 1e-3f);
        EXPECT_NEAR(scroll->m_limit.y, c.wider.y, 1e-3f);
        EXPECT_NEAR(scroll->Scroller()->Limit().x, c.wider.x, 1e-3f) << "the scroller has them too";
        // The strip stood at its old upper limit. When the range shrinks it is pulled in, for
        // example from 300 to 200, and the short strip hung from the left moves out from 200 to
        // 300 to stay centred.
        EXPECT_NEAR(along(node->Rect().AnchoredPosition()), c.wider.y, 1e-3f);
    }
}

// The sizes would give -300 to 300, so limits still at -50 to 50 show that nothing was worked out
// from the parent.
TEST(ScrollStripFit, WithoutTheFlagTheScenesLimitsStand) {
    HeadlessWorld world;
    Scour::Testing::RegisterDragTestBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(R"(
      {"name": "View", "rect": {"size": [1000, 120]}, "behaviours": [{"type": "PtdObject"}], "children": [
        {"name": "Strip", "rect": {"size": [1600, 120]}, "image": {},
         "behaviours": [{"type": "PtdScrollable", "m_limit": [-50, 50]}]}]})"),
                                    &error))
        << error;
    // The second frame gives the per-frame following of the parent a chance to run as well, not
    // just the setup.
    world.Step(2, kDt);
    auto* scroll = world.GetStage().Find("Scene/Main/View/Strip")->GetBehaviour<PtdScrollable>();
    EXPECT_EQ(scroll->m_limit, Vector2(-50, 50));
    EXPECT_EQ(scroll->Scroller()->Limit(), Vector2(-50, 50));
}

TEST_F(ScrollStripTest, AStripHiddenUnderAFingerScrollsForTheNextFingerOnceItIsBack) {
    const Vector2 at = OnScreen({100, 200});
    // Uses finger 1 directly on the backend, so that the Swipe further down comes from a different
    // finger.
    world.Backend().Down(at, 1);
    world.Step(1, kDt);
    for (const float x : {10.0f, 70.0f}) {
        world.Backend().Move(at + Vector2(x, 0), 1);
        world.Step(1, kDt);
    }
    ASSERT_EQ(Pos("Locker/Bars"), Vector2(60, 0));
    // Hidden while that finger scrolls, and let go while hidden: the strip never hears it lift.
    world.GetStage().Find("Scene/Main/Locker")->SetActive(false);
    world.Step(1, kDt);
    world.Backend().Up(at + Vector2(70, 0), 1);
    world.Step(80, kDt);
    world.GetStage().Find("Scene/Main/Locker")->SetActive(true);
    world.Step(1, kDt);
    // Read again instead of taken as 60, since this test leaves open whether the strip glides on
    // around the time it is hidden.
    const Vector2 before = Pos("Locker/Bars");
    Swipe(at, {-100, 0}, false);
    EXPECT_EQ(Pos("Locker/Bars"), before - Vector2(100, 0)) << "another finger scrolls it again";
    Up(at + Vector2(-90, 0));
}
