/*
 * Checks how PtdTweensController brings a bed back to its rest pose at the start and on stop
 * events, and how PtdRotationMimic lets a shadow follow it. Scenes are put together from JSON
 * pieces, events are sent in, frames are stepped by hand, and the results are read from the bed's
 * rotation and from the journal of events received.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameBehaviours.h"
#include "game/GameSceneTest.h"
#include "game/PtdTweensController.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Ostrel::Cleaning::PtdTweensController;
using Platform::Node;

namespace {

// The minimum and maximum duration are the same, so the tween takes exactly the given seconds.
std::string Rotate(const std::string& id, float to, float seconds) {
    return R"({"type": "TweenRotation", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 2,
      "m_rotationData": [{"m_rotation": )" +
           std::to_string(to) + R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": )" +
           std::to_string(seconds) + R"(, "m_max": )" + std::to_string(seconds) + "}}}}]}";
}

// One stop entry: the event that asks for the stop, and the event the bed announces once the stop
// is complete.
std::string Stop(const std::string& ev, const std::string& done) {
    return R"({"m_type": 1, "m_senderId": "ear", "m_eventId": ")" + ev +
           R"(", "m_onStoppedEv": {"m_senderId": "bed", "m_eventId": ")" + done + R"("}})";
}

// A bed that starts tilted, rests at 0 and spins on "ev_spin", and its shadow.
std::string BedScene(const std::string& controllerFields, const std::string& extraTweens = "") {
    // The bed starts at 30 degrees, so the half-second "reset" to 0 has something visible to do;
    // "spin" takes 4 seconds and is still running whenever a test stops it.
    return Scour::Testing::GameScene(R"({"name": "Bed", "rect": {"rotation": 30, "size": [100, 100]},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdTweensController", )" +
                                         controllerFields + "}, " + Rotate("reset", 0, 0.5f) + ", " +
                                         Rotate("spin", 90, 4.0f) + extraTweens + R"(]},
       {"name": "Shadow", "rect": {"size": [100, 20]}, "behaviours": [{"type": "PtdObject"},
         {"type": "PtdRotationMimic", "m_mimicTarget": "Scene/Main/Bed"}]})",
                                     "bedroom");
}

class TweenStateTest : public Scour::Testing::GameSceneTest {
protected:
    void Load(const std::string& scene) {
        // With 0 here the bed can be seen as it was loaded, still at 30 degrees. The pointers
        // belong to this scene and are fetched anew by each Load.
        LoadScene(scene, 0);
        bed = Find("Scene/Main/Bed");
        controller = bed->GetBehaviour<PtdTweensController>();
    }
    float Rotation() const { return bed->Rect().LocalRotation(); }

    Node* bed = nullptr;
    PtdTweensController* controller = nullptr;
};

// "hop" is named as a priority tween, but the bed has it only when a test adds it through
// extraTweens.
const std::string kFields = R"("m_tweenReset": "reset", "m_tweensPriority": ["hop"], "m_tweensStopEvs": [)" +
                            Stop("ev_stop", "ev_done") + ", " + Stop("ev_stop2", "ev_done2") + "]";

}  // namespace

TEST_F(TweenStateTest, AnObjectStartsInItsRestPose) {
    Load(BedScene(kFields));
    EXPECT_FLOAT_EQ(Rotation(), 30.0f);
    // Eight frames are one second, twice the length of the reset.
    world.Step(8, 0.125f);
    EXPECT_NEAR(Rotation(), 0.0f, 1e-4);
    EXPECT_FALSE(controller->IsReseting());
}

TEST_F(TweenStateTest, AStopEndsEveryTweenAndAnnouncesTheRestPoseOnceForTheLatestStop) {
    Load(BedScene(kFields));
    world.Step(8, 0.125f);
    ASSERT_TRUE(bed->GetBehaviour<Pretend::PtdObject>()->Tweener().PlayExistingTween("spin"));
    // Half a second into the 4 second spin, the bed is well away from rest and the tween far from
    // done.
    world.Step(4, 0.125f);
    ASSERT_GT(Rotation(), 5.0f);

    Send("ev_stop");
    EXPECT_TRUE(controller->IsReseting());
    EXPECT_FALSE(bed->GetBehaviour<Pretend::PtdObject>()->Tweener().IsTweenPlaying("spin"));
    // One frame of 0.125 seconds leaves the half-second reset unfinished, so the second stop
    // arrives while it runs.
    world.Step(1, 0.125f);
    Send("ev_stop2");  // only changes what will be announced
    world.Step(8, 0.125f);
    EXPECT_NEAR(Rotation(), 0.0f, 1e-4);
    EXPECT_FALSE(controller->IsReseting());
    // The space at the end of the search keeps "ev_done" from matching "ev_done2". The first
    // stop's announcement is replaced, not sent as well.
    EXPECT_TRUE(journal.With("got ev_done ").empty());
    EXPECT_EQ(journal.With("got ev_done2 ").size(), 1u);
}

TEST_F(TweenStateTest, AStopWhileAPriorityTweenPlaysIsIgnored) {
    Load(BedScene(kFields, ", " + Rotate("hop", 10, 2.0f)));
    world.Step(8, 0.125f);
    ASSERT_TRUE(bed->GetBehaviour<Pretend::PtdObject>()->Tweener().PlayExistingTween("hop"));
    // No frame is played after the stop, so "hop" can only be found playing if the stop left it
    // alone.
    Send("ev_stop");
    EXPECT_FALSE(controller->IsReseting());
    EXPECT_TRUE(bed->GetBehaviour<Pretend::PtdObject>()->Tweener().IsTweenPlaying("hop"));
}

TEST_F(TweenStateTest, WithoutAResetTweenEveryStopIsAnsweredAtOnce) {
    // No tween has the id "missing", so there is no pose to wait for: two stops give two
    // announcements without a single frame stepped.
    Load(BedScene(R"("m_tweenReset": "missing", "m_tweensStopEvs": [)" + Stop("ev_stop", "ev_done") + "]"));
    Send("ev_stop");
    EXPECT_FALSE(controller->IsReseting()) << "a reset that cannot start must not swallow later stops";
    Send("ev_stop");
    EXPECT_EQ(journal.With("got ev_done ").size(), 2u);
}

TEST_F(TweenStateTest, AStopDuringTheStartPoseDoesNotMoveTheResetTwice) {
    Load(BedScene(kFields));
    // A quarter of a second is half of the start pose, so the bed is still tilted when the stop
    // comes.
    world.Step(2, 0.125f);  // the start pose runs on the component's own chainer
    Send("ev_stop");
    EXPECT_TRUE(controller->IsReseting()) << "the reset plays again from where the start pose stands";
    // The replayed reset has its full half second again, so after 0.25 seconds the bed must still
    // be on its way and nothing announced.
    world.Step(2, 0.125f);
    EXPECT_GT(Rotation(), 1.0f);
    EXPECT_TRUE(journal.With("got ev_done ").empty()) << "not announced before the pose is reached";
    world.Step(8, 0.125f);
    EXPECT_NEAR(Rotation(), 0.0f, 1e-4);
    EXPECT_EQ(journal.With("got ev_done ").size(), 1u);
}

TEST_F(TweenStateTest, AShadowDrawnBehindItsObjectTurnsWithItInTheSameFrame) {
    // The shadow comes first in the tree, so that it is drawn behind the bed and updated before it.
    LoadScene(Scour::Testing::GameScene(
                  R"({"name": "Shadow", "rect": {"size": [100, 20]}, "behaviours": [{"type": "PtdObject"},
         {"type": "PtdRotationMimic", "m_mimicTarget": "Scene/Main/Bed"}]},
       {"name": "Bed", "rect": {"rotation": 30, "size": [100, 100]},
        "behaviours": [{"type": "PtdObject"}, )" +
                      Rotate("spin", 90, 1.0f) + "]}",
                  "bedroom"),
              0);
    // There is no controller in this scene, so nothing but "spin" turns the bed.
    Node* shadow = Find("Scene/Main/Shadow");
    Node* turning = Find("Scene/Main/Bed");
    ASSERT_TRUE(turning->GetBehaviour<Pretend::PtdObject>()->Tweener().PlayExistingTween("spin"));
    // The comparison is made after every frame, because a shadow one frame behind would differ
    // only while the bed turns. Ten frames are 1.25 seconds, past the end of the 1 second spin,
    // hence 90 degrees at last.
    for (int frame = 0; frame < 10; ++frame) {
        world.Step(1, 0.125f);
        ASSERT_NEAR(shadow->Rect().WorldRotation(), turning->Rect().WorldRotation(), 1e-3)
            << "frame " << frame;
    }
    EXPECT_NEAR(shadow->Rect().WorldRotation(), 90.0f, 1e-3);
}

TEST_F(TweenStateTest, AShadowTurnsWithItsObject) {
    Load(BedScene(kFields));
    Node* shadow = Find("Scene/Main/Shadow");
    EXPECT_FLOAT_EQ(shadow->Rect().WorldRotation(), 30.0f) << "copied at initialisation";
    // 0.375 seconds fall within the half-second reset, so the two are compared while the bed is
    // moving and not just at rest.
    world.Step(3, 0.125f);
    EXPECT_NEAR(shadow->Rect().WorldRotation(), bed->Rect().WorldRotation(), 1e-3);
    world.Step(8, 0.125f);
    EXPECT_NEAR(shadow->Rect().WorldRotation(), 0.0f, 1e-3);
}
