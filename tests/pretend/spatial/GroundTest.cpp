#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/spatial/PtdGravityable.h"
#include "pretend/spatial/PtdGroundController.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdGameController;
using Pretend::PtdGravityable;
using Pretend::PtdGroundController;
using Pretend::PtdObject;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;

namespace {

// The screen is 1280 x 800: its edges are at x = +-640 and y = +-400.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kEps = 1e-3f;

std::string Num(float v) {
    return std::to_string(v);
}

// A ground `name` whose surface is its own node.
std::string Ground(const std::string& name, float x, float y, float w, float h,
                   const std::string& parent = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + Num(x) + ", " + Num(y) + R"(], "size": [)" +
           Num(w) + ", " + Num(h) +
           R"(]}, "behaviours": [{"type": "PtdObject"}, {"type": "PtdGroundable", "m_groundArea": "Scene/Main/)" +
           parent + name + R"("}]})";
}

// A falling toy `name`, draggable, with any further behaviours (a JSON list with a leading comma).
std::string Toy(const std::string& name, float x, float y, float w, float h, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + Num(x) + ", " + Num(y) + R"(], "size": [)" +
           Num(w) + ", " + Num(h) + R"(]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdGravityable"}, {"type": "PtdDraggable"})" +
           more + "]}";
}

class GroundTest : public Scour::Testing::SpatialSceneTest {
protected:
    void Load(const std::string& objects) { LoadScene(Scour::Testing::DragScene(objects), kDt); }
    PtdGravityable* Gravity(const char* id) const {
        return dynamic_cast<PtdGravityable*>(
            Obj(id)->ComponentSystem().GetComponent<Pretend::IGravityable>());
    }
    Vector2 Pos(const char* id) const { return Obj(id)->RootTransform().AnchoredPosition(); }
    // A release as a drag makes it: the drag's end clears the busy mark the fall sets.
    void Release(const char* id) {
        gc->ProcessComponentInteraction(*Obj(id));
        Obj(id)->SetInAction(false);
    }
    // Steps until the fall of `id` is over; the number of frames, or -1 after `limit`.
    int StepUntilRest(const char* id, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            world.Step(1, kDt);
            if (!Gravity(id)->ShouldFall()) {
                return i;
            }
        }
        return -1;
    }
};

}  // namespace

TEST_F(GroundTest, AFallGainsSixtyEveryStepAndBouncesAThirdOfAHardImpactBackToWhereItTouched) {
    // The shelf's top edge is at y = -90; each toy is 40 tall and starts `gap` above it.
    struct Case {
        float gap;
        int touchFrame;
        float impact;
        float bounce;  // the speed right after the touch-down; 0 when it does not bounce
    };
    const Case cases[] = {{20, 5, 420, 0}, {200, 18, 1200, -400}, {300, 23, 1500, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Load(Ground("Shelf", 0, -100, 600, 20) + "," + Toy("Toy", 0, -90 + c.gap + 20, 40, 40));
        Release("Toy");
        std::vector<float> moves;
        int frame = 0;
        while (!Gravity("Toy")->BeganLanded() && frame < 100) {
            const float before = Pos("Toy").y;
            world.Step(1, kDt);
            ++frame;
            moves.push_back(before - Pos("Toy").y);
            if (!Gravity("Toy")->BeganLanded()) {
                EXPECT_NEAR(Gravity("Toy")->Speed(), 120.0f + 60.0f * static_cast<float>(frame), kEps);
            }
        }
        EXPECT_EQ(frame, c.touchFrame);
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_NEAR(moves[i], (180.0f + 60.0f * static_cast<float>(i)) * kDt, kEps) << "step " << i;
        }
        const float touchedAt = Pos("Toy").y;
        EXPECT_NEAR(Gravity("Toy")->Speed(), c.bounce == 0 ? c.impact : c.bounce, kEps);
        EXPECT_EQ(Gravity("Toy")->IsBouncing(), c.bounce != 0);

        float highest = touchedAt;
        int frames = 0;
        while (Gravity("Toy")->ShouldFall() && frames < 200) {
            world.Step(1, kDt);
            highest = std::max(highest, Pos("Toy").y);
            ++frames;
        }
        EXPECT_FALSE(Gravity("Toy")->ShouldFall());
        EXPECT_FLOAT_EQ(Pos("Toy").y, touchedAt) << "it rests where it touched down";
        if (c.bounce == 0) {
            EXPECT_EQ(frames, 1) << "a soft landing completes in the next step";
        } else {
            // Rising at v, slowing by 60 a step: the top is reached after v / 60 steps.
            const float steps = -c.bounce / 60.0f;
            EXPECT_NEAR(highest - touchedAt, (-c.bounce * steps - 60.0f * steps * (steps + 1) / 2.0f) * kDt,
                        1.0f);
        }
        EXPECT_FLOAT_EQ(Gravity("Toy")->Speed(), PtdGravityable::m_initialSpeed);
        EXPECT_FALSE(Obj("Toy")->IsInAction());
    }
}

TEST_F(GroundTest, OnlyTheBottomEdgePushesBackUp) {
    // A floor whose top is 10 units above the bottom edge, and a high shelf just under the top edge.
    Load(Ground("Floor", 0, -395, 1280, 10) + "," + Ground("High", 400, 375, 200, 10) + "," +
         Toy("Low", 0, -350, 40, 40) + "," + Toy("Up", 400, 410, 40, 40));
    Release("Low");
    Release("Up");
    while (!Gravity("Low")->BeganLanded()) {
        world.Step(1, kDt);
    }
    EXPECT_TRUE(Gravity("Low")->IsBouncing());
    EXPECT_LE(Gravity("Low")->Speed(), -PtdGravityable::m_minSpeedToPushUp);
    ASSERT_GT(StepUntilRest("Low"), 0);
    EXPECT_FLOAT_EQ(Pos("Low").y, -400.0f + 20.0f + 10.0f) << "its bottom edge 10 above the screen's";

    ASSERT_GT(StepUntilRest("Up"), 0);
    EXPECT_GE(Pos("Up").y - 20.0f, 380.0f - 8.0f) << "it stays on the high shelf";
}

TEST_F(GroundTest, AFallFarBelowEveryGroundStopsAtTheBottomOfTheScreen) {
    Load(Toy("Toy", 100, 0, 40, 40) + "," + Ground("Away", -500, -100, 100, 20));
    Release("Toy");
    ASSERT_GT(StepUntilRest("Toy"), 0);
    EXPECT_FLOAT_EQ(Pos("Toy").y, -370.0f);
    world.Step(30, kDt);
    EXPECT_FLOAT_EQ(Pos("Toy").y, -370.0f);
}

TEST_F(GroundTest, AFastFallDoesNotPassThroughAThinShelf) {
    // A 10-tall toy moves 25 units in its 23rd step: more than itself and the 2-unit shelf together.
    Load(Ground("Thin", 0, -100, 400, 2) + "," + Toy("Toy", 0, -99 + 300 + 5, 40, 10));
    Release("Toy");
    ASSERT_GT(StepUntilRest("Toy"), 0);
    EXPECT_FLOAT_EQ(Pos("Toy").y - 5.0f, -99.0f) << "it rests on the shelf's top edge";
}

TEST_F(GroundTest, ALandingBesideTheScreenSlidesInwardEvenInsideAnOffsetGroup) {
    const std::string group =
        R"({"name": "Group", "rect": {"pos": [700, 0], "size": [10, 10]}, "children": [)";
    struct Case {
        std::string scene;
        const char* toy;
        float endX;  // against the screen's centre
    };
    const std::vector<Case> cases = {
        // Partly past the right edge: 30 units to go at 350 a second, six steps.
        {Toy("Toy", 650, -360, 40, 40), "Toy", 650.0f - 6.0f * 350.0f * kDt},
        // Its local x is negative, its place on the screen is right of the edge: it still slides left.
        {group + Toy("Toy", -50, -360, 40, 40) + "]}", "Toy", 650.0f - 6.0f * 350.0f * kDt},
        // Wider than the screen: once centred it is in.
        {Toy("Toy", 100, -360, 1400, 40), "Toy", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(Ground("Floor", 0, -385, 1280, 10) + "," + c.scene);
        Release(c.toy);
        ASSERT_GT(StepUntilRest(c.toy), 0);
        const float screenX = Obj(c.toy)->GetNode().Rect().WorldPosition().x - 640.0f;
        EXPECT_NEAR(screenX, c.endX, 1e-3f);
        const float x = screenX;
        world.Step(10, kDt);
        EXPECT_FLOAT_EQ(Obj(c.toy)->GetNode().Rect().WorldPosition().x - 640.0f, x);
    }
}

TEST_F(GroundTest, AnObjectNeverLandsOnItsOwnGroundNorOnASwallowedOne) {
    // A tray is a ground for others and falls itself.
    Load(Ground("Floor", 0, -300, 1280, 20) + "," + Ground("Gone", 0, -100, 400, 20) + "," +
         R"({"name": "Tray", "rect": {"pos": [0, 0], "size": [100, 20]}, "behaviours": [{"type": "PtdObject"},
             {"type": "PtdGravityable"}, {"type": "PtdGroundable", "m_groundArea": "Scene/Main/Tray"}]})");
    Obj("Gone")->SetDestroyed(true);
    Release("Tray");
    ASSERT_GT(StepUntilRest("Tray"), 0);
    // On the floor (top edge at -290), not on itself at once nor on the swallowed shelf on the way.
    EXPECT_GE(Pos("Tray").y - 10.0f, -310.0f);
    EXPECT_LE(Pos("Tray").y - 10.0f, -290.0f);
}

TEST_F(GroundTest, AHiddenShelfHoldsNothing) {
    Load(Ground("Floor", 0, -300, 1280, 20) + "," + Ground("Shelf", 0, -100, 400, 20) + "," +
         Toy("Toy", 0, 100, 40, 40));
    Obj("Shelf")->GetNode().SetActive(false);
    Release("Toy");
    ASSERT_GT(StepUntilRest("Toy"), 0);
    EXPECT_LT(Pos("Toy").y, -250.0f) << "on the floor, not on the shelf that is not there";
    // Shown again, it holds what falls on it.
    Obj("Shelf")->GetNode().SetActive(true);
    Obj("Toy")->RootTransform().SetAnchoredPosition({0, 100});
    Release("Toy");
    ASSERT_GT(StepUntilRest("Toy"), 0);
    EXPECT_GT(Pos("Toy").y, -110.0f) << "held by the shelf";
}

TEST_F(GroundTest, ALandingWhileAFingerHoldsTheObjectLeavesItBusyAndANewFallStartsFromRest) {
    Load(Ground("Shelf", 0, -100, 600, 20) + "," + Toy("Toy", 0, 300, 40, 40));
    Release("Toy");
    world.Step(15, kDt);
    ASSERT_TRUE(Gravity("Toy")->ShouldFall());
    // Grabbed in mid-air: the fall goes on below the finger.
    const Vector2 finger = OnScreen(Pos("Toy"));
    world.Backend().Down(finger);
    world.Step(1, kDt);
    world.Backend().Move(finger + Vector2(10, 0));
    world.Step(1, kDt);
    ASSERT_TRUE(Obj("Toy")->IsInAction());
    const float held = Pos("Toy").y;
    world.Step(1, kDt);
    EXPECT_LT(Pos("Toy").y, held);
    ASSERT_GT(StepUntilRest("Toy"), 0);
    EXPECT_TRUE(Obj("Toy")->IsInAction()) << "the finger still holds it";

    // Picked up mid-bounce and let go higher up: the new fall starts at rest.
    world.Backend().Up(finger + Vector2(10, 0));
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Toy")->IsInAction());
    Obj("Toy")->RootTransform().SetAnchoredPosition({0, 300});
    Release("Toy");
    while (!Gravity("Toy")->IsBouncing()) {
        world.Step(1, kDt);
    }
    world.Step(3, kDt);
    gc->BeginComponentInteraction(*Obj("Toy"));
    Obj("Toy")->RootTransform().SetAnchoredPosition({200, 100});
    Release("Toy");
    EXPECT_FALSE(Gravity("Toy")->IsBouncing());
    EXPECT_FALSE(Gravity("Toy")->BeganLanded());
    world.Step(1, kDt);
    EXPECT_NEAR(Pos("Toy").y, 100.0f - 180.0f * kDt, kEps);
    ASSERT_GT(StepUntilRest("Toy"), 0);
    // Its bottom edge rests inside the 20-unit shelf, where it touched down.
    EXPECT_GE(Pos("Toy").y - 20.0f, -110.0f);
    EXPECT_LE(Pos("Toy").y - 20.0f, -90.0f);
}

TEST_F(GroundTest, AnObjectWithoutGravityStaysWhereItIsLetGo) {
    Load(
        Ground("Shelf", 0, -100, 600, 20) + "," +
        R"({"name": "Cup", "rect": {"pos": [0, 200], "size": [40, 40]}, "behaviours": [{"type": "PtdObject"}]})");
    gc->ProcessComponentInteraction(*Obj("Cup"));
    world.Step(30, kDt);
    EXPECT_EQ(Pos("Cup"), Vector2(0, 200));
    EXPECT_FALSE(Obj("Cup")->IsInAction());
    EXPECT_TRUE(ground->Gravityables().empty());
}
