/*
 * Checks that ScourRubLook fades a picture in step with the rubs its spot has counted. The tests
 * drag a sponge over two spots in a headless world, read the receivers' counters and compare the
 * pictures' alpha, including after a save and a reload. The finger position is shared by the
 * helpers, so CarrySpongeTo comes first and Lift ends the drag.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameSceneTest.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/input/PtdDragCounterReceiver.h"

using Scour::Testing::GameScene;
using Scour::Testing::GameSceneTest;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdDragCounterReceiver;

namespace {

// A power of two, so frame times add up exactly: 16 frames are the 0.25 seconds of Spot's fade.
constexpr float kDt = 1.0f / 64.0f;

// A spot of four rubs at the centre whose own picture starts at 0.8; a second spot whose picture is a child
// node; a sponge to the lower left that rubs both. Neither spot has the sponge's reaction tween, so every
// movement over a spot counts a rub.
std::string Room() {
    // The alpha byte CC is 204 of 255, which is 0.8, so each of Spot's four rubs takes away 0.2.
    // Mud's two rubs take half of a full alpha each.
    return GameScene(R"(
  {"name": "Spot", "rect": {"size": [100, 100]}, "image": {"hitTest": false, "color": "#FFFFFFCC"},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "PtdDragCounterReceiver", "m_maxCounter": 4,
      "m_evExceedCounter": {"m_senderId": "Spot", "m_eventId": "ev_spot_clean"}},
     {"type": "ScourRubLook", "m_fadeTime": 0.25}]},
  {"name": "Mud", "rect": {"pos": [400, 250], "size": [100, 100]},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "PtdDragCounterReceiver", "m_maxCounter": 2},
     {"type": "ScourRubLook", "m_target": "Scene/Main/Mud/Look", "m_fadeTime": 0}],
   "children": [{"name": "Look", "rect": {"size": [100, 100]}, "image": {"hitTest": false}}]},
  {"name": "Sponge", "rect": {"pos": [-400, -250], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdDragCounter",
     "m_targets": ["Scene/Main/Spot", "Scene/Main/Mud"], "m_tweenCount": "rub"}]})");
}

class RubLookTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadScene(Room());
        world.Step(1, kDt);
    }
    // Gives null for an unknown id or an object without a receiver.
    PtdDragCounterReceiver* Receiver(const char* id) {
        Vantry::Pretend::PtdObject* obj = Game()->GetObjectById(id);
        return obj != nullptr ? obj->ComponentSystem().GetComponent<PtdDragCounterReceiver>() : nullptr;
    }
    Vantry::Pretend::PtdGameController* Game() {
        return Find("Scene/Game")->GetBehaviour<Vantry::Pretend::PtdGameController>();
    }
    float Alpha(const std::string& path) { return Find(path)->GetImage()->Alpha(); }

    // Picks the sponge up and carries its centre onto the anchored point; the finger stays down.
    void CarrySpongeTo(Vector2 anchored) {
        m_finger = Find("Scene/Main/Sponge")->Rect().WorldPosition();
        world.Backend().Down(m_finger);
        world.Step(1, kDt);
        // A first small move starts the drag; the sponge's position is read again afterwards for
        // the long one.
        MoveBy({10, 0});
        // Anchored points count from the middle of the screen, which is (640, 400) here. The whole
        // way is one move, so the sponge has no frame over anything in between.
        MoveBy(Vector2(640, 400) + anchored - Find("Scene/Main/Sponge")->Rect().WorldPosition());
    }
    void MoveBy(Vector2 by) {
        m_finger += by;
        world.Backend().Move(m_finger);
        world.Step(1, kDt);
    }
    // Small movements over the spot until it has had `rubs` rubs.
    void RubUntil(const char* id, int rubs) {
        // The limit of 100 frames keeps a spot that never counts from hanging the test; the
        // assertion below then reports it.
        for (int frame = 0; frame < 100 && Receiver(id)->Counter() < rubs; ++frame) {
            MoveBy({(m_jiggle = -m_jiggle), 0});
        }
        ASSERT_EQ(Receiver(id)->Counter(), rubs);
    }
    void Lift() {
        world.Backend().Up(m_finger);
        // 40 frames are 0.625 seconds, enough for one fade of 0.25 seconds but not for several
        // rubs queued up.
        world.Step(40, kDt);
    }

    Vector2 m_finger;
    float m_jiggle = 3.0f;
};

}  // namespace

TEST_F(RubLookTest, EachRubFadesTheSpotAStepFromItsOwnAlphaOverTheFadeTimeAndTheLastLeavesNothing) {
    EXPECT_FLOAT_EQ(Alpha("Scene/Main/Spot"), 0.8f);
    CarrySpongeTo({0, 0});
    RubUntil("Spot", 1);
    // A quarter of 0.8 goes in a quarter of a second, not at once.
    EXPECT_GT(Alpha("Scene/Main/Spot"), 0.6f);
    world.Backend().Up(m_finger);
    // Four frames are a quarter of the fade time, so the alpha must lie strictly between 0.8 and
    // 0.6; the 16 frames after them carry it past the end of the fade.
    world.Step(4, kDt);
    EXPECT_GT(Alpha("Scene/Main/Spot"), 0.6f);
    EXPECT_LT(Alpha("Scene/Main/Spot"), 0.8f);
    world.Step(16, kDt);
    EXPECT_NEAR(Alpha("Scene/Main/Spot"), 0.6f, 1e-4f);
    world.Step(40, kDt);
    EXPECT_NEAR(Alpha("Scene/Main/Spot"), 0.6f, 1e-4f) << "it rests between rubs";

    CarrySpongeTo({0, 0});
    // Three more rubs leave 0.6 to fade. At 0.2 per 16 frames that takes 48 frames, so something
    // is still visible after the 40 frames of Lift and nothing after 10 more.
    RubUntil("Spot", 4);
    Lift();
    EXPECT_TRUE(Receiver("Spot")->IsDone());
    EXPECT_GT(Alpha("Scene/Main/Spot"), 0.0f) << "quick rubs: the fading catches up";
    world.Step(10, kDt);
    EXPECT_EQ(Alpha("Scene/Main/Spot"), 0.0f);
}

TEST_F(RubLookTest, ATargetPictureFollowsItsSpotAndWithoutFadeTimeJumps) {
    // The way from the sponge's corner to Mud passes the centre, but in one jump, which is why
    // Spot keeps its 0.8.
    CarrySpongeTo({400, 250});
    RubUntil("Mud", 1);
    EXPECT_FLOAT_EQ(Alpha("Scene/Main/Mud/Look"), 0.5f) << "half the rubs, half the mud, at once";
    Lift();
    EXPECT_FLOAT_EQ(Alpha("Scene/Main/Spot"), 0.8f) << "the other spot was not touched";
}

TEST_F(RubLookTest, RubsBroughtBackFromTheSaveShowAtOnceWithoutAFade) {
    CarrySpongeTo({0, 0});
    RubUntil("Spot", 3);
    // The finger stays down and goes straight from Spot to Mud, so both are rubbed in one drag.
    MoveBy(Vector2(400, 250) - Vector2(0, 0));
    RubUntil("Mud", 2);
    Lift();
    Game()->Save();

    LoadScene(Room());
    EXPECT_EQ(Receiver("Spot")->Counter(), 3);
    // Three of four rubs leave 0.8 * 1/4 = 0.2. The 30 frames further down would reveal a fade
    // that started late.
    EXPECT_NEAR(Alpha("Scene/Main/Spot"), 0.2f, 1e-4f) << "a quarter of the dirt from the first frame";
    EXPECT_EQ(Alpha("Scene/Main/Mud/Look"), 0.0f) << "a clean spot comes back clean";
    world.Step(30, kDt);
    EXPECT_NEAR(Alpha("Scene/Main/Spot"), 0.2f, 1e-4f);
}

// The object has neither a receiver nor a target, so there is no count to derive an alpha from and
// the picture must stay at 1.
TEST_F(RubLookTest, ALookWithoutASpotToFollowLeavesItsPictureAlone) {
    LoadScene(GameScene(R"(
  {"name": "Picture", "rect": {"size": [100, 100]}, "image": {"hitTest": false},
   "behaviours": [{"type": "PtdObject"}, {"type": "ScourRubLook"}]})"));
    world.Step(10, kDt);
    EXPECT_EQ(Alpha("Scene/Main/Picture"), 1.0f);
}
