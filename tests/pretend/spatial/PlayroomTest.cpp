#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/spatial/PtdGravityable.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Vector2;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The play room: a shelf with its top at y = 10 on the left, a floor with its top at -370, and a basket
// (200 x 120 at (350, -300)) that tells when a toy drops into it.
class PlayroomTest : public Scour::Testing::SpatialSceneTest {
protected:
    void SetUp() override {
        SpatialSceneTest::SetUp();
        world.SetBuildList({"spatial_playroom"});
    }
    void Enter() {
        ASSERT_TRUE(world.LoadScene("spatial_playroom"));
        world.Step(1, kDt);
        // The controllers are found on the scene the world has loaded now.
        gc = Scour::Testing::DragGameController(world);
        ASSERT_NE(gc, nullptr);
        journal.lines.clear();
    }
    bool Falling(const char* id) const {
        return Obj(id)->ComponentSystem().GetComponent<Pretend::IGravityable>()->ShouldFall();
    }
    void Settle() {
        for (int i = 0; i < 300 && (Falling("Ball") || Falling("Duck")); ++i) {
            world.Step(1, kDt);
        }
        ASSERT_FALSE(Falling("Ball") || Falling("Duck"));
    }
    float Bottom(const char* id) const { return ScreenPos(id).y - Obj(id)->RootTransform().Size().y / 2.0f; }
    // The layer group's children, back to front.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& c : world.GetStage().Find("Scene/Main/Layer")->Children()) {
            names.push_back(c->Name());
        }
        return names;
    }
};

}  // namespace

TEST_F(PlayroomTest, ToysDroppedFallOntoTheShelfTheFloorOrIntoTheBasketAndStayThereAfterComingBack) {
    Enter();
    // Before anything moved, the toys high up stand behind the basket.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Duck", "Ball", "Basket"}));

    // Let go above the shelf: the ball lands on it.
    DragTo("Ball", {-300, 150}, kDt);
    Settle();
    EXPECT_GE(Bottom("Ball"), -10.0f);
    EXPECT_LE(Bottom("Ball"), 10.0f);
    EXPECT_FALSE(Obj("Ball")->IsInAction());
    EXPECT_EQ(Obj("Ball")->GetNode().Parent()->Name(), "Layer");

    // Let go above the basket: the duck drops into it, and the fall ends there.
    DragTo("Duck", {350, 100}, kDt);
    Settle();
    EXPECT_EQ(journal.With("ev_toy_in_basket"), std::vector<std::string>{"ear got ev_toy_in_basket Global"});
    EXPECT_GE(Bottom("Duck"), -240.0f - 50.0f) << "it stops where it meets the basket";
    EXPECT_LE(Bottom("Duck"), -240.0f + 1.0f);

    // Let go in the middle of the room: the ball falls to the floor and stands in front of everything.
    DragTo("Ball", {0, 100}, kDt);
    Settle();
    EXPECT_GE(Bottom("Ball"), -390.0f);
    EXPECT_LE(Bottom("Ball"), -370.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Duck", "Basket", "Ball"}));
    EXPECT_EQ(journal.With("ev_toy_in_basket").size(), 1u) << "the basket told once";

    const Vector2 ball = ScreenPos("Ball");
    const Vector2 duck = ScreenPos("Duck");
    gc->Save();
    Enter();
    // Saved positions are whole numbers.
    EXPECT_NEAR(ScreenPos("Ball").x, ball.x, 1.0f);
    EXPECT_NEAR(ScreenPos("Ball").y, ball.y, 1.0f);
    EXPECT_NEAR(ScreenPos("Duck").x, duck.x, 1.0f);
    EXPECT_NEAR(ScreenPos("Duck").y, duck.y, 1.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Duck", "Basket", "Ball"}));
}
