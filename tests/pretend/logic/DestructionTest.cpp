/*
 * Plays a toy being dragged into a bin and checks how it is swallowed, destroyed, respawned and
 * saved. The bin's collider trigger sends ev_eat, a PtdDestroyer with a matching pattern takes the
 * toy in as a child of the bin, and when the toy is destroyed the ear hears "eaten". A
 * PtdRespawnable on the toy can then bring it back. Tests build the scene with Load, drag the toy
 * over the bin and step frame by frame. Those about saving call Load a second time with the same
 * arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/logic/LogicBehaviours.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdDestroyer.h"
#include "pretend/logic/PtdDestructionController.h"
#include "pretend/logic/PtdRespawnable.h"
#include "pretend/spatial/SpatialTestScene.h"

using Scour::Testing::ColliderObject;
using Scour::Testing::DragScene;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdDestroyer;
using Vantry::Pretend::PtdDestructionController;
using Vantry::Pretend::PtdObject;
using Vantry::Pretend::PtdRespawnable;

namespace {

// A power of two, so adding up frame times gives no rounding error and a number of frames is an
// exact time: 96 frames are 1.5 s.
constexpr float kDt = 1.0f / 64.0f;

// A bin's trigger eats the toy ("ev_eat" from the bin). The bin pulls it to (0, 0.5) of its height; the
// toy's own destroyer and the drain's would take it too (the toy hears the event before the bin does, the
// drain after), and the bin also has a second pattern for the event.
std::string Destroyer(const std::string& patterns) {
    // Starts with a comma because it is appended to an object's list of behaviours. The patterns
    // must come as a whole JSON array, brackets included.
    return R"(, {"type": "PtdDestroyer", "m_destroyEvs": )" + patterns + "}";
}
std::string Eat(int scope, const char* tweenId = "") {
    return R"({"m_type": )" + std::to_string(scope) + R"(, "m_eventId": "ev_eat", "m_senderId": "bin",
        "m_anchorFromCenter": [0, 0.5], "m_destroyTweenId": ")" +
           tweenId + R"(", "m_onDestroyedEv": {"m_eventId": "eaten"}})";
}
const std::string kEatTrigger = R"([{"m_colliderId": "toy", "m_otherColliderId": "bin",
    "m_senderEv": {"m_senderId": "bin", "m_eventId": "ev_eat"}}])";

class DestructionTest : public Scour::Testing::SpatialSceneTest {
protected:
    void SetUp() override {
        SpatialSceneTest::SetUp();
        // The scenes name behaviours such as PtdDestroyer by type, so these are registered before
        // a test body calls Load.
        Vantry::Pretend::RegisterLogicBehaviours(world.Rt().Registry());
    }
    // With `saveable` the toy is kept with the save file.
    void Load(const std::string& toyMore, const std::string& binPatterns = "[" + Eat(0) + "]",
              bool saveable = false) {
        // toyMore goes into the toy's behaviours right after the draggable one, so text that is
        // not empty has to begin with a comma.
        std::string toy =
            ColliderObject("Toy", -300, 0, 80, 80, "toy", "[]", R"(, {"type": "PtdDraggable"})" + toyMore);
        if (saveable) {
            // 21 is the length of the text searched for. Only the toy's text is changed, so bin
            // and drain stay as they are.
            toy.replace(toy.find(R"({"type": "PtdObject"})"), 21,
                        R"({"type": "PtdObject", "m_isSaveable": true})");
        }
        LoadScene(
            DragScene(
                toy + "," +
                ColliderObject("Bin", 200, -100, 200, 200, "bin", kEatTrigger, Destroyer(binPatterns)) + "," +
                ColliderObject("Drain", 500, 300, 50, 50, "drain", "[]", Destroyer("[" + Eat(1) + "]")) +
                "," + Scour::Testing::kEar),
            kDt);
        // Fetched again on each load, so that a test which loads twice does not go on with the
        // controller of the first scene.
        destruction = Controller<PtdDestructionController>();
        ASSERT_NE(destruction, nullptr);
    }
    // Returns the first destroyer among the object's components, or null if it has none. The toy
    // has one only when the test passes it in toyMore.
    PtdDestroyer* DestroyerOf(const char* id) {
        for (auto* c : Obj(id)->ComponentSystem().Components()) {
            if (auto* d = dynamic_cast<PtdDestroyer*>(c)) {
                return d;
            }
        }
        return nullptr;
    }
    std::vector<std::string> Eaten() const { return journal.With("ear got eaten"); }
    Node& Toy() const { return Obj("Toy")->GetNode(); }

    PtdDestructionController* destruction = nullptr;
};

// Four patterns match the same event: one on the toy, two on the bin and one on the drain. Exactly
// one swallowing may come of it, by the bin, with a single "eaten" at the end.
TEST_F(DestructionTest, TheBinSwallowsTheToyOnceEvenWhenOtherDestroyersMatch) {
    Load(Destroyer("[" + Eat(0) + "]"), "[" + Eat(0) + ", " + Eat(1) + "]");
    DragTo("Toy", {210, -60}, kDt);
    world.Step(1, kDt);
    ASSERT_EQ(Toy().Parent(), &Obj("Bin")->GetNode()) << "pulled inside the bin";
    EXPECT_TRUE(Obj("Toy")->IsInAction());
    EXPECT_EQ(DestroyerOf("Bin")->Swallowing(), std::vector<PtdObject*>{Obj("Toy")});
    EXPECT_TRUE(DestroyerOf("Toy")->Swallowing().empty()) << "never its own object";
    EXPECT_TRUE(DestroyerOf("Drain")->Swallowing().empty()) << "already being swallowed";
    EXPECT_TRUE(destruction->IsSwallowing(Obj("Toy")));
    world.Step(19, kDt);
    // The bin is 200 high and the anchor is half its height above the centre, so the toy ends at
    // (0, 100) inside its new parent.
    EXPECT_EQ(Toy().Rect().AnchoredPosition(), Vector2(0, 100));
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0));
    EXPECT_TRUE(Obj("Toy")->IsDestroyed());
    EXPECT_FALSE(Obj("Toy")->IsInAction());
    EXPECT_EQ(Eaten().size(), 1u);
    EXPECT_FALSE(destruction->IsSwallowing(Obj("Toy")));

    // A destroyed object is not swallowed again, and a plain event with the same id destroys nothing.
    Vantry::Pretend::CollisionSenderEv again(Vantry::Pretend::BaseSenderEv("bin", "ev_eat"), {});
    // This event names the toy through its collider, but the toy is already destroyed. The plain
    // event sent after it carries no collider at all.
    again.m_data.m_collider = Scour::Testing::ColliderOf(Obj("Toy"));
    gc->BroadcastEvent(Obj("Bin"), again);
    gc->BroadcastEvent(Obj("Bin"), Vantry::Pretend::BaseSenderEv("bin", "ev_eat"));
    // The swallowing above was over within 20 frames, so a second one would have announced itself
    // within these 30.
    world.Step(30, kDt);
    EXPECT_EQ(Eaten().size(), 1u);
}

TEST_F(DestructionTest, ARespawnableToyGrowsBackAtItsPlaceAfterItsTime) {
    Load(R"(, {"type": "PtdRespawnable", "m_respawnTime": 1.5})");
    // Kept before the drag, because being swallowed makes the toy a child of the bin and the
    // respawn has to undo that.
    Node* main = Toy().Parent();
    DragTo("Toy", {210, -60}, kDt);
    world.Step(21, kDt);
    ASSERT_EQ(Eaten().size(), 1u);
    // Destroyed in the last frame: put back in the next one, at scale 0.
    world.Step(1, kDt);
    EXPECT_EQ(Toy().Parent(), main);
    EXPECT_EQ(Toy().Rect().AnchoredPosition(), Vector2(-300, 0));
    EXPECT_EQ(Toy().SiblingIndex(), 0) << "behind the others";
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0));
    // The wait counts from the frame that put the toy back: 95 frames are 1.484 s, still short of
    // 1.5, and two more make 1.516 s. Growing takes another half second, so it is done after 128
    // frames, which is 2 s.
    world.Step(95, kDt);
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0)) << "still waiting at 1.484 s";
    world.Step(2, kDt);
    EXPECT_GT(Toy().Rect().LocalScale().x, 0.0f) << "growing at 1.516 s";
    EXPECT_TRUE(Obj("Toy")->IsDestroyed());
    world.Step(31, kDt);
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(1, 1)) << "full size at 2 s";
    // The toy still counts as destroyed while it grows, and is checked as whole again one frame
    // after reaching full size.
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Toy")->IsDestroyed());
}

TEST_F(DestructionTest, ANegativeRespawnTimeIsNoWaitAndAMissingTweenIdDestroysAtOnce) {
    Load(
        R"(, {"type": "PtdRespawnable", "m_respawnTime": -1, "m_hasRespawnPos": true, "m_respawnPos": [10, 20]})",
        "[" + Eat(0, "no_such_tween") + "]");
    DragTo("Toy", {210, -60}, kDt);
    world.Step(2, kDt);
    EXPECT_EQ(Eaten().size(), 1u) << "nothing to play: destroyed on the next update";
    // Three frames are 0.047 s, far less than the half second of growing in the test before, and
    // the toy is already whole at its respawn position.
    world.Step(3, kDt);
    EXPECT_FALSE(Obj("Toy")->IsDestroyed());
    EXPECT_EQ(Toy().Rect().AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(1, 1));
}

// With no tween to shrink it, the toy must still end at scale 0 when it is destroyed, which is the
// state a load restores. Otherwise it would look different before and after the reload.
TEST_F(DestructionTest, AToySwallowedWithoutAShrinkIsGoneFromSightAsAfterAReload) {
    // Its destroy tweens name none it has: nothing shrinks it on the way in.
    Load("", "[" + Eat(0, "no_such_tween") + "]", true);
    DragTo("Toy", {210, -60}, kDt);
    world.Step(2, kDt);
    ASSERT_TRUE(Obj("Toy")->IsDestroyed());
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0)) << "not a whole toy the child can still take";
    gc->Save();
    Load("", "[" + Eat(0, "no_such_tween") + "]", true);
    EXPECT_TRUE(Obj("Toy")->IsDestroyed());
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0));
}

TEST_F(DestructionTest, AToyFreedWhileSwallowedIsForgotten) {
    Load("");
    DragTo("Toy", {210, -60}, kDt);
    world.Step(1, kDt);
    ASSERT_FALSE(DestroyerOf("Bin")->Swallowing().empty());
    // The test does not use Toy() after this. It asks only the bin, which must drop the object
    // from its list, and the journal, which must stay without "eaten".
    world.GetStage().Free(&Toy());
    world.Step(1, kDt);
    EXPECT_TRUE(DestroyerOf("Bin")->Swallowing().empty());
    world.Step(30, kDt);
    EXPECT_TRUE(Eaten().empty());
}

}  // namespace

// Events and respawns both change whether the counter is active, and the save has to hold the
// latest state. If it kept the "off" from ev_off, the counter would be off after the load.
TEST_F(DestructionTest, AComponentARespawnSwitchedBackOnIsSavedOn) {
    // The toy's counter starts on, is switched off by an event, and the respawn switches it on again.
    const std::string more = R"(, {"type": "PtdRespawnable", "m_respawnTime": 0.5},
        {"type": "PtdCounter", "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_off", "m_flag": false}]})";
    Load(more, "[" + Eat(0) + "]", true);
    // Looks the toy up on each call, so it also works on the new toy after the second Load.
    const auto counterOn = [&] {
        return Obj("Toy")->ComponentSystem().GetComponent<Vantry::Pretend::PtdCounter>()->IsActive();
    };
    gc->BroadcastEvent(nullptr, Vantry::Pretend::BaseSenderEv("ev_off"));
    ASSERT_FALSE(counterOn());
    DragTo("Toy", {210, -60}, kDt);
    // Stops at the frame in which the toy is destroyed, and the limit of 40 frames keeps the test
    // from hanging if that does not happen.
    for (int frame = 0; frame < 40 && !Obj("Toy")->IsDestroyed(); ++frame) {
        world.Step(1, kDt);
    }
    ASSERT_TRUE(Obj("Toy")->IsDestroyed());
    // 200 frames are 3.1 s, well over the 0.5 s wait and the half second of growing.
    for (int frame = 0; frame < 200 && Obj("Toy")->IsDestroyed(); ++frame) {
        world.Step(1, kDt);
    }
    ASSERT_FALSE(Obj("Toy")->IsDestroyed()) << "back at its place";
    ASSERT_TRUE(counterOn()) << "the respawn set it back";
    gc->Save();
    Load(more, "[" + Eat(0) + "]", true);
    EXPECT_TRUE(counterOn()) << "saved as the child last saw it";
}

// Whether the toy can respawn.
class SavedDestructionTest : public DestructionTest, public ::testing::WithParamInterface<bool> {};

// Runs once without and once with a respawn. Both toys must be loaded as destroyed and at scale 0;
// after that only the respawnable one may come back.
TEST_P(SavedDestructionTest, ASwallowedToyIsStillGoneAfterASaveAndALoadAndARespawnableOneComesBackHome) {
    const bool respawns = GetParam();
    const std::string toyMore = respawns ? R"(, {"type": "PtdRespawnable", "m_respawnTime": 0.5})" : "";
    Load(toyMore, "[" + Eat(0) + "]", true);
    DragTo("Toy", {210, -60}, kDt);
    // Saved in the frame it is destroyed, before a respawn could start.
    for (int frame = 0; frame < 40 && !Obj("Toy")->IsDestroyed(); ++frame) {
        world.Step(1, kDt);
    }
    ASSERT_TRUE(Obj("Toy")->IsDestroyed());
    gc->Save();

    // The journal still holds the "eaten" from before the save, which would spoil the check that
    // the load swallows nothing.
    journal.lines.clear();
    Load(toyMore, "[" + Eat(0) + "]", true);
    EXPECT_TRUE(Obj("Toy")->IsDestroyed()) << "not back on the floor";
    EXPECT_EQ(Toy().Rect().LocalScale(), Vector2(0, 0));
    // 64 frames are 1 s, time for the 0.5 s wait and the half second of growing.
    world.Step(64, kDt);
    EXPECT_EQ(Obj("Toy")->IsDestroyed(), !respawns);
    EXPECT_EQ(Toy().Rect().LocalScale(), respawns ? Vector2(1, 1) : Vector2(0, 0));
    if (respawns) {
        EXPECT_EQ(Toy().Rect().AnchoredPosition(), Vector2(-300, 0)) << "grown back at its place";
    }
    EXPECT_TRUE(Eaten().empty()) << "the load swallows nothing";
    // The first save recorded the toy as destroyed. This one must replace that for a toy that has
    // come back, and keep it for one that has not.
    gc->Save();
    Load(toyMore, "[" + Eat(0) + "]", true);
    EXPECT_EQ(Obj("Toy")->IsDestroyed(), !respawns) << "a toy that came back is saved as back";
}

// Bool() supplies false and then true: first the plain toy, then the respawnable one.
INSTANTIATE_TEST_SUITE_P(PlainAndRespawnable, SavedDestructionTest, ::testing::Bool());
