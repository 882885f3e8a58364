#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/spatial/PtdGravityable.h"
#include "pretend/spatial/PtdStackable.h"
#include "pretend/spatial/PtdStickable.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Vector2;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The toy box (200 x 120 at (350, -300), its "Inside" area 10 lower) takes the duck on its left and the ball
// on its right; the floor's top is at -370; three towels stand in a stack at (-350, -360).
class ToyboxTest : public Scour::Testing::SpatialSceneTest {
protected:
    void SetUp() override {
        SpatialSceneTest::SetUp();
        world.SetBuildList({"spatial_toybox"});
    }
    void Enter() {
        ASSERT_TRUE(world.LoadScene("spatial_toybox"));
        world.Step(1, kDt);
        gc = Scour::Testing::DragGameController(world);
        ASSERT_NE(gc, nullptr);
        journal.lines.clear();
    }
    // Steps until nothing falls or glides any more.
    void Settle() {
        const auto busy = [this] {
            for (const char* id : {"Duck", "Ball", "Towel1", "Towel2", "Towel3"}) {
                if (Obj(id)->IsInAction() ||
                    Obj(id)->ComponentSystem().GetComponent<Pretend::IGravityable>()->ShouldFall()) {
                    return true;
                }
            }
            return false;
        };
        for (int i = 0; i < 400 && busy(); ++i) {
            world.Step(1, kDt);
        }
        ASSERT_FALSE(busy());
        // The glides into the box and of the stack are over by now.
        world.Step(20, kDt);
    }
    std::string NodeParent(const char* id) const { return Obj(id)->GetNode().Parent()->Name(); }
    Vector2 Pos(const char* id) const { return Obj(id)->RootTransform().AnchoredPosition(); }
    std::vector<std::string> InBox() const { return journal.With("ear got ev_in_box"); }
};

}  // namespace

TEST_F(ToyboxTest, ToysDroppedIntoTheBoxStayInItAfterLeavingAndComingBackUntilTakenOut) {
    Enter();
    DragTo("Duck", {350, 100}, kDt);
    Settle();
    EXPECT_EQ(InBox().size(), 1u);
    EXPECT_EQ(Obj("Duck")->Parent(), Obj("Box"));
    EXPECT_EQ(NodeParent("Duck"), "Inside");
    EXPECT_EQ(Pos("Duck"), Vector2(-40, -10));
    DragTo("Ball", {340, 150}, kDt);
    Settle();
    EXPECT_EQ(InBox().size(), 2u);
    EXPECT_EQ(NodeParent("Ball"), "Inside");
    EXPECT_EQ(Pos("Ball"), Vector2(40, -10));

    gc->Save();
    Enter();
    for (const char* id : {"Duck", "Ball"}) {
        EXPECT_EQ(Obj(id)->Parent(), Obj("Box")) << id;
        EXPECT_EQ(NodeParent(id), "Inside") << id;
    }
    EXPECT_EQ(Pos("Duck"), Vector2(-40, -10));
    EXPECT_EQ(Pos("Ball"), Vector2(40, -10));
    EXPECT_TRUE(InBox().empty()) << "coming back sends nothing";

    // Taken out and dropped on the floor, the duck is no longer in the box, now or after coming back.
    DragTo("Duck", {0, 0}, kDt);
    Settle();
    EXPECT_EQ(Obj("Duck")->Parent(), nullptr);
    EXPECT_EQ(NodeParent("Duck"), "Main");
    const Vector2 onFloor = ScreenPos("Duck");
    EXPECT_LE(onFloor.y - 25.0f, -369.0f);
    gc->Save();
    Enter();
    EXPECT_EQ(Obj("Duck")->Parent(), nullptr);
    EXPECT_EQ(NodeParent("Duck"), "Main");
    EXPECT_NEAR(ScreenPos("Duck").y, onFloor.y, 1.0f);
    EXPECT_EQ(NodeParent("Ball"), "Inside");
}

TEST_F(ToyboxTest, ATowelTakenFromTheStackFallsAndTheOthersCloseUp) {
    Enter();
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Towel1"), Vector2(0, 0));
    EXPECT_EQ(Pos("Towel2"), Vector2(0, 20));
    EXPECT_EQ(Pos("Towel3"), Vector2(0, 40));
    DragTo("Towel1", {0, 100}, kDt);
    Settle();
    EXPECT_EQ(NodeParent("Towel1"), "Main");
    EXPECT_LE(ScreenPos("Towel1").y - 10.0f, -369.0f) << "fallen to the floor";
    EXPECT_EQ(Pos("Towel2"), Vector2(0, 0));
    EXPECT_EQ(Pos("Towel3"), Vector2(0, 20));
    const auto* stack = Scour::Testing::ComponentOf<Pretend::PtdStackable>(world, "Stack");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Stacker()->Units().size(), 2u);
}
