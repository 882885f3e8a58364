/*
 * Exercises the game controller on scenes written inline as JSON: event delivery between objects,
 * the order of object start-up, activation, saving, taps and the removal of nodes. Load builds the
 * scene and stores its controller; events then go in through BroadcastEvent or simulated input.
 * Probe components write what happens to them into a shared journal, and most expectations compare
 * its lines in order. Tests usually clear the journal after loading, because start-up writes lines
 * of its own. In the scene texts an m_type of 1 is Global and 2 is Sibling, and a pattern without
 * one is Internal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "pretend/GameControllerScene.h"
#include "pretend/ParentAreaData.h"
#include "pretend/PtdObject.h"
#include "pretend/input/InputBehaviours.h"
#include "pretend/input/PtdScrollable.h"
#include "pretend/input/ScrollableCell.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenBehaviours.h"

using namespace Vantry;
using Pretend::BaseSenderEv;
using Pretend::PtdGameController;
using Pretend::PtdObject;
using Scour::Testing::ComponentProbe;
using Scour::Testing::RuntimeScene;

namespace {

class GameControllerTest : public Scour::Testing::RuntimeFixture {
protected:
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    // It must run before Obj or anything else that goes through gc.
    void Load(const std::string& objects) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(RuntimeScene(objects), &error)) << error;
        gc = Scour::Testing::FindGameController(world);
        ASSERT_NE(gc, nullptr);
    }
    PtdObject* Obj(const std::string& id) const { return gc->GetObjectById(id); }
    // The spaces keep the filter to delivery lines, leaving out awake, init, start and press
    // entries.
    std::vector<std::string> Got() const { return journal.With(" got "); }

    // Points into the loaded scene, which owns the controller; each Load sets it again.
    PtdGameController* gc = nullptr;
};

}  // namespace

// Delivery is depth-first: an answer is broadcast to its end before the event that caused it moves
// on.
TEST_F(GameControllerTest, NestedEventReachesEveryObjectBeforeLaterObjectsSeeTheFirst) {
    // A holds the child object B; C is unrelated. B answers ev_first with ev_second.
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "a"}],
       "children": [{"name": "B", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "b",
         "m_answers": [{"m_on": {"m_type": 2, "m_eventId": "ev_first"}, "m_send": {"m_eventId": "ev_second"}}]}]}]},
      {"name": "C", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "c"}]})");
    journal.lines.clear();
    gc->BroadcastEvent(Obj("A"), BaseSenderEv("ev_first"));
    // B hears ev_first and answers at once, so ev_second runs through A, B and C before C gets
    // ev_first. The scope is worked out per receiver from the sending object: for ev_second B is
    // Internal, its parent A is Sibling and C, which shares no parent, is Global.
    const std::vector<std::string> expected = {"a got ev_first Internal", "b got ev_first Sibling",
                                               "a got ev_second Sibling", "b got ev_second Internal",
                                               "c got ev_second Global",  "c got ev_first Global"};
    EXPECT_EQ(Got(), expected);
    // Back at zero once the nested deliveries have unwound; a leftover count would bring the depth
    // cap closer for later events.
    EXPECT_EQ(gc->DeliveryDepth(), 0);
}

// K1 sits below a plain node that is no ptd object, so its parent is P, the nearest ptd object
// above it. That makes K2 its sibling although the two nodes lie at different depths.
TEST_F(GameControllerTest, SiblingsThroughACommonParentAndUnsendableEvents) {
    Load(R"(
      {"name": "P", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "p"}],
       "children": [{"name": "Plain", "children": [
         {"name": "K1", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "k1"}]}]},
         {"name": "K2", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "k2"}]}]},
      {"name": "Q", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "q"}]})");
    journal.lines.clear();
    gc->BroadcastEvent(Obj("K1"), BaseSenderEv("ev_x"));
    EXPECT_EQ(Got(), (std::vector<std::string>{"p got ev_x Sibling", "k1 got ev_x Internal",
                                               "k2 got ev_x Sibling", "q got ev_x Global"}));
    journal.lines.clear();
    // With both ids empty the event is not sendable, and no component gets to see it.
    gc->BroadcastEvent(Obj("K1"), BaseSenderEv());
    EXPECT_TRUE(Got().empty());
    // An event with only a sender id is sendable; without a sending object everything is Global.
    gc->BroadcastEvent(nullptr, BaseSenderEv("someone", ""));
    // The four are p, k1, k2 and q, and the next check shows that each got it as Global.
    EXPECT_EQ(Got().size(), 4u);
    EXPECT_EQ(journal.With("Global").size(), 4u);
}

TEST_F(GameControllerTest, RunawayAnswersAreCutAtTheDepthCapWithOneErrorLine) {
    // Two components that both answer their own event: without a cap this never ends.
    Load(R"(
      {"name": "R", "behaviours": [{"type": "PtdObject"},
        {"type": "ComponentProbe", "m_tag": "r1", "m_answers": [{"m_on": {"m_eventId": "ev_loop"}, "m_send": {"m_eventId": "ev_loop"}}]},
        {"type": "ComponentProbe", "m_tag": "r2", "m_answers": [{"m_on": {"m_eventId": "ev_loop"}, "m_send": {"m_eventId": "ev_loop"}}]}]})");
    journal.lines.clear();
    world.Rt().GetLog().ClearLines();
    gc->BroadcastEvent(Obj("R"), BaseSenderEv("ev_loop"));
    // One error for the whole chain, although many deliveries are unwinding when the cap is hit.
    EXPECT_EQ(world.Rt().GetLog().Count("ev_loop"), 1);
    EXPECT_TRUE(world.Rt().GetLog().Contains("Event ID = ev_loop", Platform::LogLevel::Error));
    // Each probe hears the event once per level. If r2's answers were delivered again while the
    // levels unwind, each would open a new chain and the counts would grow roughly as a power of
    // two, so answers stay blocked after the cut.
    EXPECT_EQ(journal.With("r1 got").size(), static_cast<size_t>(PtdGameController::kMaxDeliveryDepth));
    EXPECT_EQ(journal.With("r2 got").size(), static_cast<size_t>(PtdGameController::kMaxDeliveryDepth));
    EXPECT_EQ(gc->DeliveryDepth(), 0);
    // The next event is delivered normally again.
    journal.lines.clear();
    // Shows that the block is lifted as soon as the outermost delivery has returned.
    gc->BroadcastEvent(Obj("R"), BaseSenderEv("ev_other"));
    EXPECT_EQ(Got(), (std::vector<std::string>{"r1 got ev_other Internal", "r2 got ev_other Internal"}));
}

// Component ids count through an object's own node and the plain nodes below it, and stop at the
// next ptd object. So a0, p1 and p2 get 0, 1 and 2 under A, while Kid starts again at 0.
TEST_F(GameControllerTest, LifecycleOrderComponentIdsAndChildObjects) {
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "a0"}],
       "children": [
         {"name": "Plain", "behaviours": [{"type": "ComponentProbe", "m_tag": "p1"}, {"type": "ComponentProbe", "m_tag": "p2"}],
          "children": [{"name": "Kid", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "k"}]}]}]})");
    // Three passes over the scene: awake for both objects, then init, then start. Within a pass
    // the parent object comes before its child, and no start happens before the last init.
    const std::vector<std::string> expected = {"a0 awake", "k awake",  "a0 init 0", "p1 init 1", "p2 init 2",
                                               "k init 0", "a0 start", "p1 start",  "p2 start",  "k start"};
    EXPECT_EQ(journal.lines, expected);
    PtdObject* a = Obj("A");
    PtdObject* kid = Obj("Kid");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->ComponentSystem().Count(), 3u);
    EXPECT_EQ(kid->ComponentSystem().Count(), 1u);
    // Parents are listed before the objects below them.
    EXPECT_EQ(gc->Objects(), (std::vector<PtdObject*>{a, kid}));
    // Updateable components are updated every frame through their object.
    world.Step(3);
    // Index 2 is p2, which lives on the plain child node, so A's updates must reach beyond its own
    // node.
    auto* p2 = a->ComponentSystem().Components()[2];
    EXPECT_EQ(dynamic_cast<ComponentProbe*>(p2)->m_updates, 3);
}

// Ids are node names and have to be unique in the scene, even under different parents. The first
// object found keeps the id; the second is reported and takes no part in init, start, saving or
// events.
TEST_F(GameControllerTest, DuplicateIdIsReportedAndLeftOut) {
    Load(R"(
      {"name": "Twin", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "t1"}]},
      {"name": "Box", "children": [
        {"name": "Twin", "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "ComponentProbe", "m_tag": "t2"}]}]})");
    EXPECT_TRUE(world.Rt().GetLog().Contains("ptd object with game object name = Twin already exists",
                                             Platform::LogLevel::Error));
    EXPECT_EQ(gc->Objects().size(), 1u);
    EXPECT_TRUE(gc->SaveableObjects().empty());
    EXPECT_TRUE(journal.With("t2 init").empty());
    EXPECT_TRUE(journal.With("t2 start").empty());
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_any"));
    EXPECT_EQ(Got(), (std::vector<std::string>{"t1 got ev_any Global"}));
}

// Components are entered one at a time in scene order, and an event sent during init reaches only
// those already entered. X and a1 hear it; a2 is still in its own init and Y has not had its turn.
TEST_F(GameControllerTest, EventDuringInitReachesOnlyEnteredComponents) {
    Load(R"(
      {"name": "X", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "x"}]},
      {"name": "A", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "a1"},
        {"type": "ComponentProbe", "m_tag": "a2", "m_initEv": {"m_eventId": "ev_init"}}]},
      {"name": "Y", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "y"}]})");
    EXPECT_EQ(journal.With("ev_init"),
              (std::vector<std::string>{"x got ev_init Global", "a1 got ev_init Internal"}));
}

// By the time of start each component has been entered, so unlike an init event this one also
// reaches the sender and the objects after it.
TEST_F(GameControllerTest, EventFromStartReachesEveryObject) {
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "a", "m_startEv": {"m_eventId": "ev_start"}}]},
      {"name": "B", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "b"}]})");
    EXPECT_EQ(journal.With("ev_start"),
              (std::vector<std::string>{"a got ev_start Internal", "b got ev_start Global"}));
    // B gets the event before its own start has run, so a component must be ready for events once
    // its init is done.
    EXPECT_LT(journal.IndexOf("b got ev_start Global"), journal.IndexOf("b start"));
}

// The probe begins inactive and has two patterns on the same event, one that switches it on and
// one that answers.
TEST_F(GameControllerTest, ActivationPatternsSwitchAndAreWrittenToTheRecord) {
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject"},
        {"type": "ComponentProbe", "m_tag": "a0"},
        {"type": "ComponentProbe", "m_tag": "a1", "m_isInactive": true,
         "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_wake", "m_flag": true}],
         "m_answers": [{"m_on": {"m_type": 1, "m_eventId": "ev_wake"}, "m_send": {"m_eventId": "ev_woke"}}]}]})");
    PtdObject* a = Obj("A");
    auto* a1 = dynamic_cast<ComponentProbe*>(a->ComponentSystem().Components()[1]);
    EXPECT_FALSE(a1->IsActive());
    journal.lines.clear();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_wake"));
    // Switched on and triggered by the same delivery.
    EXPECT_TRUE(a1->IsActive());
    // The activation pattern is applied before the answers are, otherwise the probe would still be
    // inactive and ev_woke would not be sent.
    EXPECT_EQ(journal.IndexOf("a1 got ev_woke Internal") >= 0, true);
    int v = -1;
    // The key is "active" plus the component id; a1 is the second component, hence "active1".
    EXPECT_TRUE(a->ObjectData().TryGetInt("active1", v));
    EXPECT_EQ(v, 1);
    // Goes back to the state given in the scene, here inactive because of m_isInactive.
    a1->Reinit();
    EXPECT_FALSE(a1->IsActive());
    EXPECT_TRUE(a->ObjectData().TryGetInt("active1", v));
    EXPECT_EQ(v, 0) << "the record follows the reset, or a load would switch it back on";
}

// Changes patterns directly in the live component, with no call to announce it, so the controller
// may not rely on ids gathered when the scene was loaded.
TEST_F(GameControllerTest, PatternsRewrittenWhileTheSceneRunsAreHeardAsRewritten) {
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject"},
        {"type": "ComponentProbe", "m_tag": "a", "m_isInactive": true,
         "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_wake", "m_flag": true}],
         "m_answers": [{"m_on": {"m_type": 1, "m_eventId": "ev_first"}, "m_send": {"m_eventId": "ev_answer"}}]}]},
      {"name": "B", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "b"}]})");
    auto* a = dynamic_cast<ComponentProbe*>(Obj("A")->ComponentSystem().Components()[0]);
    ASSERT_NE(a, nullptr);
    // Wakes the probe first, because an inactive one would not answer ev_first.
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("ev_wake"));
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("ev_first"));
    ASSERT_EQ(journal.With("b got ev_answer").size(), 1u);
    // Rewritten in place, the length kept, after both patterns were compared many times.
    a->m_answers[0].m_on.m_eventId = "EV_THIRD";
    a->m_activateEvs[0].m_eventId[3] = 'n';  // ev_nake
    a->m_activateEvs[0].m_flag = false;
    journal.lines.clear();
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("ev_first"));
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("ev_wake"));
    EXPECT_TRUE(journal.With("ev_answer").empty());
    // The old wake event no longer fits the pattern. Had it still matched, the flag, now false,
    // would have switched the probe off.
    EXPECT_TRUE(a->IsActive());
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("ev_third"));
    EXPECT_EQ(journal.With("b got ev_answer").size(), 1u);
    // Upper case still fits "ev_nake", as Match ignores case, and the rewritten flag turns the
    // probe off.
    gc->BroadcastEvent(Obj("B"), BaseSenderEv("EV_NAKE"));
    EXPECT_FALSE(a->IsActive());
}

TEST_F(GameControllerTest, FiveControllersMainRootAndCaseSensitiveLookup) {
    Load(R"({"name": "A", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "a"}]})");
    ASSERT_EQ(gc->Controllers().size(), 5u);
    EXPECT_EQ(gc->MainRoot(), world.GetStage().Find("Scene/Main"));
    // Object ids differ from event ids here, which compare without regard to case under Match.
    EXPECT_EQ(gc->GetObjectById("a"), nullptr);  // ids are case-sensitive
    // With no provider for this kind of data, the answer is an empty optional.
    EXPECT_FALSE(gc->GetProviderData<Pretend::ParentAreaData>(Pretend::SaveObjectData("A")).has_value());
}

// The target is checked before the save, so a bad name leaves both the file and the current scene
// alone.
TEST_F(GameControllerTest, ToSceneOutsideTheBuildListLogsAndSavesNothing) {
    Load(R"({"name": "A", "behaviours": [{"type": "PtdObject", "m_isSaveable": true}]})");
    const auto file = world.DataFolder() / "ptddata.txt";
    // The file is there already after loading, which makes its size a usable baseline.
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto before = std::filesystem::file_size(file);
    gc->ToScene("NoSuchRoom");
    EXPECT_TRUE(world.Rt().GetLog().Contains("NoSuchRoom", Platform::LogLevel::Error));
    EXPECT_EQ(std::filesystem::file_size(file), before);
    EXPECT_FALSE(world.Rt().Scenes().HasPendingLoad());
}

TEST_F(GameControllerTest, SKeySavesTheScene) {
    Load(
        R"({"name": "A", "rect": {"pos": [12.7, -3.9]}, "behaviours": [{"type": "PtdObject", "m_isSaveable": true}]})");
    world.Backend().PressKey(Platform::Key::S);
    // The key press only takes effect when a frame runs.
    world.Step();
    std::ifstream in(world.DataFolder() / "ptddata.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Coordinates lose their fraction towards zero: 12.7 becomes 12 and -3.9 becomes -3, not -4.
    // An object without a parent is written with an empty parent and not left out.
    EXPECT_NE(text.find(R"({"id":"A","kv":[{"k":"x","v":"12"},{"k":"y","v":"-3"},{"k":"parent","v":""}]})"),
              std::string::npos)
        << text;
}

TEST_F(GameControllerTest, TapOnAnObjectBecomesAnEventAndItsPressIsTimedByTheObject) {
    Load(R"(
      {"name": "Bell", "rect": {"pos": [0, 0], "size": [200, 200]}, "image": {},
       "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "bell", "m_tapEv": {"m_eventId": "ev_ring"}}]},
      {"name": "Ear", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear"}]})");
    journal.lines.clear();
    // The scene sits at (640, 400) and the bell adds no offset, so this point is ten units away
    // from it on each axis, well within a bell of 200 by 200.
    world.Backend().Down({650, 390});
    // Four frames of 0.0625 s make 0.25 s. Both numbers are exact in binary, so the journal's text
    // can be compared literally. The frame that handles the release is not counted, or the result
    // would be 0.3125.
    world.Step(4, 0.0625f);
    world.Backend().Up({650, 390});
    world.Step(1, 0.0625f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"bell pressed 0.250000", "bell got ev_ring Internal",
                                                       "ear got ev_ring Global"}));
    journal.lines.clear();
    world.Tap({100, 100});  // off the bell
    EXPECT_TRUE(journal.lines.empty());
}

// Frees nodes in three stages: part of B while its tween plays, a plain part of A, then A itself.
// After each stage the lists, tween groups and parent links that named the freed thing must have
// dropped it. Later stages build on the state the earlier ones leave.
TEST_F(GameControllerTest, AFreedObjectOrPartLeavesNoPointerBehind) {
    // Has to come before Load, which creates behaviours by type name and needs the tween types to
    // be known.
    Tween::RegisterTweenBehaviours(world.Rt().Registry());
    Load(R"(
      {"name": "A", "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "ComponentProbe", "m_tag": "a"}],
       "children": [{"name": "Part", "behaviours": [{"type": "ComponentProbe", "m_tag": "part"},
         {"type": "TweenMove", "m_tweenData": {"m_id": "wiggle"}, "m_type": 2,
          "m_moveData": [{"m_pos": [40, 0], "m_tween": {"m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}]}]}]},
      {"name": "B", "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "ComponentProbe", "m_tag": "b"}],
       "children": [{"name": "Spin", "behaviours": [
         {"type": "TweenMove", "m_tweenData": {"m_id": "spin"}, "m_type": 2,
          "m_moveData": [{"m_pos": [0, 40], "m_tween": {"m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}]}]}]},
      {"name": "C", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "c"}]})");
    world.Step();
    PtdObject* a = Obj("A");
    PtdObject* b = Obj("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Changes the ptd parent only: B's node is still found under Scene/Main afterwards, so freeing
    // A's node later does not take B with it.
    b->SetParent(a);

    // A part of B goes while its tween plays in B's chainer and in A's: both forget it, and each group
    // left empty calls back once.
    ASSERT_TRUE(b->Tweener().PlayExistingTween("spin"));
    int calledBack = 0;
    // The same tween now belongs to a group in each of the two chainers, and only A's group has a
    // callback.
    a->Tweener().PlayOnly(b->Tweener().GetExistingTweens("spin"), [&] { ++calledBack; });
    world.GetStage().Free(world.GetStage().Find("Scene/Main/B/Spin"));
    // Frames are run after each removal so that updates pass over the place where the freed
    // objects were.
    world.Step(2);
    EXPECT_EQ(b->Tweener().GetExistingTween("spin"), nullptr);
    EXPECT_EQ(b->Tweener().GroupCount(), 0u);
    EXPECT_EQ(a->Tweener().GroupCount(), 0u);
    // The callback fires when the group runs empty, and must not fire again in the second frame.
    EXPECT_EQ(calledBack, 1);

    // A plain part of A goes with its component and tween.
    ASSERT_TRUE(a->Tweener().PlayExistingTween("wiggle"));
    world.GetStage().Free(world.GetStage().Find("Scene/Main/A/Part"));
    world.Step(2);
    EXPECT_EQ(a->Tweener().GetExistingTween("wiggle"), nullptr);
    // Only the probe on A's own node is left; the one on the freed part is gone.
    EXPECT_EQ(a->ComponentSystem().Count(), 1u);
    journal.lines.clear();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_part"));
    // B reports Global although A is its parent, because the event has no sending object to
    // measure from.
    EXPECT_EQ(Got(), (std::vector<std::string>{"a got ev_part Global", "b got ev_part Global",
                                               "c got ev_part Global"}));

    // The whole of A goes: no list keeps it, B lets go of it as parent, and frames and saves go on.
    world.GetStage().Free(&a->GetNode());
    world.Step(2);
    EXPECT_EQ(Obj("A"), nullptr);
    // The remaining objects keep their order.
    EXPECT_EQ(gc->Objects(), (std::vector<PtdObject*>{b, Obj("C")}));
    EXPECT_EQ(gc->SaveableObjects(), (std::vector<PtdObject*>{b}));
    // B outlives its parent and falls back to having none, instead of holding a dangling pointer.
    EXPECT_EQ(b->Parent(), nullptr);
    journal.lines.clear();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_after"));
    EXPECT_EQ(Got(), (std::vector<std::string>{"b got ev_after Global", "c got ev_after Global"}));
    // Saving reads each saveable object's parent and position, so a leftover pointer to A would be
    // followed here.
    gc->Save();
    world.Step(2);
}

// The strip makes a cell for each child object. When a child's node is freed its cell has to go
// too, since the cell points at the object.
TEST_F(GameControllerTest, AStripLetsGoOfAFreedItem) {
    // Registered ahead of Load for the same reason as the tween types: the scene names
    // PtdScrollable.
    Pretend::RegisterInputBehaviours(world.Rt().Registry());
    Load(R"(
      {"name": "Strip", "rect": {"size": [600, 100]},
       "behaviours": [{"type": "PtdObject"}, {"type": "PtdScrollable", "m_limit": [-200, 200]}],
       "children": [{"name": "Duck", "rect": {"size": [50, 50]}, "behaviours": [{"type": "PtdObject"}]},
                    {"name": "Boat", "rect": {"size": [50, 50]}, "behaviours": [{"type": "PtdObject"}]}]})");
    auto* strip = Obj("Strip")->ComponentSystem().GetComponent<Pretend::PtdScrollable>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->Cells().size(), 2u);
    world.GetStage().Free(world.GetStage().Find("Scene/Main/Strip/Duck"));
    world.Step(2);
    // A fatal check, because the next line reads the first cell.
    ASSERT_EQ(strip->Cells().size(), 1u);
    // The cell that remains belongs to Boat, so the strip removed the matching one and not simply
    // the last.
    EXPECT_EQ(strip->Cells()[0]->Object(), Obj("Boat"));
}
