/*
 * Drops objects into a basket in a headless room and checks what sticking and attaching do to
 * them. Release stands in for the end of a drag: the touch that follows raises an event, and the
 * basket's PtdStickable matches it to a pattern and glides the object to the area's centre or by
 * an offset. PtdAttachable puts its own object below a given node at once when its event arrives.
 * The tests compare the node parent, the object parent and the saved keys, which change at
 * different moments, and then save, reload or free things in the middle of a glide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdPersister.h"
#include "pretend/SaveKeys.h"
#include "pretend/spatial/PtdAttachable.h"
#include "pretend/spatial/PtdStickable.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Pretend::KVData;
using Pretend::PtdAttachable;
using Pretend::PtdGameController;
using Pretend::PtdObject;
using Pretend::PtdStickable;
using Pretend::SaveObjectData;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::ProbeJournal;

namespace {

// 1/64 is exact in binary, so frame times add up without rounding: 32 frames are exactly 0.5 s.
// The frame counts in the tests rest on this.
constexpr float kDt = 1.0f / 64.0f;

// The basket sticks what is dropped into its "Inside" area: a toy dropped with "ev_in" glides to the
// centre (plus (10, 5)); a ball dropped with "ev_drop" first falls 40 units and then goes in. The toy can
// also be hung on the basket's hook with "ev_hang". The duck's touching area sits two nodes below its root.
const char* const kRoom = R"(
  {"name": "Basket", "rect": {"pos": [300, 0], "size": [200, 200]},
   "behaviours": [{"type": "PtdObject"},
     {"type": "PtdCollider", "m_colliders": [{"m_id": "basket", "m_area": "Scene/Main/Basket/Inside"}]},
     {"type": "PtdStickable", "m_stickEvs": [
       {"m_eventId": "ev_in", "m_centerToParent": true, "m_offset": [10, 5], "m_onStickedEv": {"m_eventId": "ev_stuck"}},
       {"m_eventId": "ev_in", "m_centerToParent": true, "m_offset": [99, 99], "m_onStickedEv": {"m_eventId": "ev_wrong"}},
       {"m_eventId": "ev_drop", "m_offset": [0, -40], "m_duration": 0.5, "m_onStickedEv": {"m_eventId": "ev_dropped"}}]}],
   "children": [{"name": "Inside", "rect": {"pos": [0, -50], "size": [160, 80]}},
                {"name": "Hook", "rect": {"pos": [80, 90], "size": [10, 10]}}]},
  {"name": "Toy", "rect": {"pos": [-300, 0], "size": [60, 60]},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "PtdCollider", "m_colliders": [{"m_id": "toy", "m_area": "Scene/Main/Toy"}],
      "m_collisionTriggers": [{"m_colliderId": "toy", "m_otherColliderId": "basket", "m_senderEv": {"m_eventId": "ev_in"}}]},
     {"type": "PtdAttachable", "m_attachEvs": [{"m_type": 1, "m_eventId": "ev_hang", "m_parent": "Scene/Main/Basket",
       "m_parentArea": "Scene/Main/Basket/Hook", "m_onAttachedEv": {"m_eventId": "ev_hung"}}]}],
   "children": [{"name": "Tag", "rect": {"pos": [0, 20], "size": [10, 10]}, "behaviours": [{"type": "PtdObject"}]}]},
  {"name": "Duck", "rect": {"pos": [-300, 250], "size": [60, 60]},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "PtdCollider", "m_colliders": [{"m_id": "feet", "m_area": "Scene/Main/Duck/Body/Feet"}],
      "m_collisionTriggers": [{"m_colliderId": "feet", "m_otherColliderId": "basket", "m_senderEv": {"m_eventId": "ev_in"}}]}],
   "children": [{"name": "Body", "rect": {"pos": [0, -10], "size": [60, 40]},
     "children": [{"name": "Feet", "rect": {"pos": [0, -15], "size": [40, 10]}}]}]},
  {"name": "Ball", "rect": {"pos": [-300, -250], "size": [60, 60]},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "PtdCollider", "m_colliders": [{"m_id": "ball", "m_area": "Scene/Main/Ball"}],
      "m_collisionTriggers": [{"m_colliderId": "ball", "m_otherColliderId": "basket", "m_senderEv": {"m_eventId": "ev_drop"}}]}]},
  )";

class StickAttachTest : public ::testing::Test {
protected:
    // The behaviours must be registered before Load, because the scene text names them by type.
    void SetUp() override {
        ComponentProbe::s_journal = &journal;
        Scour::Testing::RegisterSpatialTestBehaviours(world.Rt().Registry());
        Load();
    }
    // The pointer is static and the journal is a member of the fixture, so it has to be cleared
    // before the fixture goes.
    void TearDown() override { ComponentProbe::s_journal = nullptr; }

    void Load() {
        std::string error;
        // kRoom ends in a comma so that kEar can follow it as the next object in the list.
        ASSERT_TRUE(
            world.LoadSceneText(Scour::Testing::DragScene(std::string(kRoom) + Scour::Testing::kEar), &error))
            << error;
        world.Step(1, kDt);
        // A load builds the scene anew, so pointers taken before it are stale. That is why gc is
        // fetched again here, and why Obj, NodeAt and Sticker look things up on each call.
        gc = Scour::Testing::DragGameController(world);
        ASSERT_NE(gc, nullptr);
        journal.lines.clear();
    }
    // Saves the room and loads it again from the saved state.
    void Reload() {
        gc->Save();
        Load();
    }
    PtdObject* Obj(const char* id) const { return gc->GetObjectById(id); }
    Node* NodeAt(const std::string& path) const { return world.GetStage().Find("Scene/Main/" + path); }
    Vector2 Pos(const char* id) const { return Obj(id)->RootTransform().AnchoredPosition(); }
    std::string NodeParent(const char* id) const { return Obj(id)->GetNode().Parent()->Name(); }
    // Gives "(none)" for a missing key, so a test can compare for absence as it does for a value.
    std::string Saved(const char* id, const char* key) const {
        std::string v;
        return Obj(id)->ObjectData().TryGetString(key, v) ? v : "(none)";
    }
    // Lets the object go with its centre at `at`, as a drag would.
    void Release(const char* id, Vector2 at) {
        // The position is in the space of the object's present parent node, so `at` means room
        // coordinates only while the object hangs on the main node.
        Obj(id)->RootTransform().SetAnchoredPosition(at);
        gc->ProcessComponentInteraction(*Obj(id));
        world.Step(1, kDt);
    }
    PtdStickable* Sticker() const { return Scour::Testing::ComponentOf<PtdStickable>(world, "Basket"); }
    // The persister's own record, shared and not copied: what a test writes into its kv is what
    // the next Load reads, unless a Save comes in between.
    std::shared_ptr<SaveObjectData> Record(const char* id) const {
        auto* persisters = Core::VantryEngine::Instance()->GetSystem<Core::GamePersisters>();
        return persisters->GetPersister<Pretend::PtdPersister>()->GetObjectData(id);
    }
    // What the ear heard of one event.
    std::vector<std::string> Heard(const std::string& ev) const {
        // The space after the id keeps an event from matching a longer one that starts the same
        // way.
        return journal.With("ear got " + ev + " ");
    }

    ProbeJournal journal;
    // Mutable so that const look-ups such as NodeAt and Sticker can still ask the world for its
    // stage and components.
    mutable HeadlessWorld world;
    PtdGameController* gc = nullptr;
};

}  // namespace

TEST_F(StickAttachTest, TheDroppedObjectGlidesToTheCentreAndIsTheOneMarkedAndSaved) {
    // Let go off-centre: (20, 10) inside the area once it is moved there.
    Release("Toy", {320, -40});
    EXPECT_EQ(NodeParent("Toy"), "Inside") << "moved below the area at once, keeping its place on screen";
    EXPECT_EQ(Obj("Toy")->Parent(), Obj("Basket"));
    EXPECT_TRUE(Obj("Toy")->IsInAction()) << "the object that moves is busy";
    EXPECT_FALSE(Obj("Basket")->IsInAction()) << "not the object carrying the component";
    // The key holds the collider's id, "basket", and not the name of the area's node, "Inside".
    EXPECT_EQ(Saved("Toy", "collider_area"), "basket");
    EXPECT_EQ(Saved("Basket", "collider_area"), "(none)");
    EXPECT_TRUE(Heard("ev_stuck").empty());
    // A duration of 0 glides for 0.2 s: 12.8 frames of 1/64.
    world.Step(12, kDt);
    EXPECT_TRUE(Obj("Toy")->IsInAction());
    EXPECT_TRUE(Heard("ev_stuck").empty());
    // Not counting the frame inside Release, 12 frames are 0.1875 s and 13 are 0.203 s, so the
    // glide ends in this one.
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Toy")->IsInAction());
    // The toy's area is its root: it ends centred on the area plus the offset, not mirrored about it.
    EXPECT_EQ(Pos("Toy"), Vector2(10, 5));
    EXPECT_EQ(Heard("ev_stuck"), std::vector<std::string>{"ear got ev_stuck Global"});
    EXPECT_TRUE(Heard("ev_wrong").empty()) << "the first matching pattern only";
}

TEST_F(StickAttachTest, ATouchingAreaBelowTheRootEndsOnTheCentre) {
    Release("Duck", {300, -30});
    world.Step(14, kDt);
    // Feet sit 25 below the duck's root (10 in the body, 15 more in the feet).
    EXPECT_EQ(Pos("Duck"), Vector2(10, 30));
    const Node* feet = NodeAt("Basket/Inside/Duck/Body/Feet");
    ASSERT_NE(feet, nullptr);
    const Vector2 inside = NodeAt("Basket/Inside")->Rect().WorldPosition();
    EXPECT_FLOAT_EQ(feet->Rect().WorldPosition().x - inside.x, 10.0f);
    EXPECT_FLOAT_EQ(feet->Rect().WorldPosition().y - inside.y, 5.0f);
}

TEST_F(StickAttachTest, AGlideByTheOffsetChangesParentNodeOnlyAtItsEndAndASaveMeanwhileWritesTheEnd) {
    // The ball is 60 high, so at y = 10 it reaches down to -20, past the area's top at -50 + 40 =
    // -10, and touches it. The object parent changes at once, but the node stays on the main node
    // until the glide ends.
    Release("Ball", {300, 10});
    EXPECT_EQ(NodeParent("Ball"), "Main");
    EXPECT_EQ(Obj("Ball")->Parent(), Obj("Basket"));
    world.Step(10, kDt);
    EXPECT_EQ(NodeParent("Ball"), "Main");
    const Vector2 midway = Pos("Ball");
    EXPECT_GT(midway.y, -30.0f);
    EXPECT_LT(midway.y, 10.0f);
    // Saved now, the ball must come back where the glide ends, in the area's space: (300, -30) on the
    // main node is (0, 20) inside the area at (300, -50).
    gc->Save();
    std::shared_ptr<SaveObjectData> rec = Record("Ball");
    ASSERT_NE(rec, nullptr);
    std::string x;
    std::string y;
    ASSERT_TRUE(rec->TryGetString("x", x) && rec->TryGetString("y", y));
    EXPECT_EQ(x + " " + y, "0 20");
    // With the 10 frames before, this makes 32 frames, exactly the duration of 0.5 s. The ball is
    // still busy at that point and lands in the frame after.
    world.Step(22, kDt);
    EXPECT_EQ(NodeParent("Ball"), "Main");
    EXPECT_TRUE(Heard("ev_dropped").empty());
    EXPECT_TRUE(Obj("Ball")->IsInAction());
    world.Step(1, kDt);
    EXPECT_EQ(Heard("ev_dropped"), std::vector<std::string>{"ear got ev_dropped Global"});
    EXPECT_EQ(NodeParent("Ball"), "Inside");
    EXPECT_FALSE(Obj("Ball")->IsInAction());
    EXPECT_EQ(Pos("Ball"), Vector2(0, 20));
    gc->Save();
    EXPECT_EQ(Saved("Ball", "x") + " " + Saved("Ball", "y"), "0 20") << "the real place once landed";
}

TEST_F(StickAttachTest, ASecondObjectStuckMidGlideLandsTheFirstAtOnce) {
    Release("Ball", {300, 10});
    world.Step(3, kDt);
    // The component carries one glide at a time. Starting the toy's must first finish the ball's
    // in full: final place, new parent node, event and busy mark, or the ball would hang half-way
    // for good.
    Release("Toy", {300, -50});
    EXPECT_EQ(Heard("ev_dropped"), std::vector<std::string>{"ear got ev_dropped Global"});
    EXPECT_FALSE(Obj("Ball")->IsInAction()) << "never left busy half-way";
    EXPECT_EQ(NodeParent("Ball"), "Inside");
    EXPECT_EQ(Pos("Ball"), Vector2(0, 20));
    EXPECT_EQ(Sticker()->GlidingChild(), Obj("Toy"));
}

TEST_F(StickAttachTest, AParentThatIsTheChildOrInsideItOrBelongsToItIsRefused) {
    Node& inside = *NodeAt("Basket/Inside");
    Node& toyNode = Obj("Toy")->GetNode();
    const Pretend::StickableEv& pattern = Sticker()->m_stickEvs.at(0);
    struct Case {
        const char* what;
        PtdObject* parent;
        Node* area;
    };
    // Each case is refused for its own reason. In the third the parent object is fine and only the
    // area lies inside the toy; in the fourth the area is fine and only the parent object belongs
    // to the toy. So both the node tree and the object links have to be checked.
    const std::vector<Case> cases = {
        {"itself", Obj("Toy"), &toyNode},
        {"its own child object", Obj("Tag"), &Obj("Tag")->GetNode()},
        {"an area inside it", Obj("Basket"), &Obj("Tag")->GetNode()},
        {"an object that belongs to it", Obj("Duck"), &inside},
    };
    // Links only the objects; the duck's node stays on the main node, so the node tree alone would
    // not show the loop.
    Obj("Duck")->SetParent(Obj("Toy"));
    for (const Case& c : cases) {
        EXPECT_FALSE(Sticker()->DoStick(pattern, *c.parent, *c.area, *Obj("Toy"), toyNode)) << c.what;
        EXPECT_EQ(NodeParent("Toy"), "Main") << c.what;
        EXPECT_EQ(Obj("Toy")->Parent(), nullptr) << c.what;
        EXPECT_FALSE(Obj("Toy")->IsInAction()) << c.what;
        EXPECT_FALSE(Sticker()->IsGliding()) << c.what;
    }
}

TEST_F(StickAttachTest, AttachingPutsTheObjectInItsAreaAtOnceAndStickingAfterwardsKeepsOnlyTheArea) {
    const Vector2 before = Obj("Toy")->RootTransform().WorldPosition();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_hang"));
    EXPECT_EQ(NodeParent("Toy"), "Hook");
    EXPECT_EQ(Obj("Toy")->Parent(), Obj("Basket"));
    EXPECT_EQ(Obj("Toy")->RootTransform().WorldPosition(), before);
    EXPECT_EQ(Saved("Toy", "stick_to_other"), "ev_hang");
    EXPECT_EQ(Heard("ev_hung"), std::vector<std::string>{"ear got ev_hung Global"});
    // Picked up again, as a drag does it, and dropped into the basket.
    Obj("Toy")->GetNode().SetParent(world.GetStage().Find("Scene/Main"), true);
    Obj("Toy")->SetParent(nullptr);
    Release("Toy", {300, -50});
    world.Step(13, kDt);
    EXPECT_EQ(Saved("Toy", "collider_area"), "basket");
    // The two keys are two ways of saying where the object belongs, so sticking must remove the
    // one that attaching wrote.
    EXPECT_EQ(Saved("Toy", "stick_to_other"), "(none)");
}

TEST_F(StickAttachTest, StickAndAttachSurviveASaveAndReload) {
    Release("Toy", {320, -40});
    Release("Duck", {300, -30});
    // Releasing the duck landed the toy at once, so these 14 frames only have to finish the duck's
    // glide of 12.8.
    world.Step(14, kDt);
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_hang"));
    ASSERT_EQ(NodeParent("Toy"), "Hook");
    // Whole numbers, because saved positions are whole numbers and would not compare equal
    // otherwise.
    Obj("Toy")->RootTransform().SetAnchoredPosition({3, -4});
    Reload();
    EXPECT_EQ(Obj("Toy")->Parent(), Obj("Basket"));
    EXPECT_EQ(NodeParent("Toy"), "Hook");
    EXPECT_EQ(Pos("Toy"), Vector2(3, -4));
    EXPECT_EQ(Obj("Duck")->Parent(), Obj("Basket"));
    EXPECT_EQ(NodeParent("Duck"), "Inside");
    EXPECT_EQ(Pos("Duck"), Vector2(10, 30));
    // And once more, unchanged.
    Reload();
    // The second round saves objects that were themselves placed by a load, so a key lost or a
    // position shifted while loading would show here.
    EXPECT_EQ(NodeParent("Duck"), "Inside");
    EXPECT_EQ(Pos("Duck"), Vector2(10, 30));
}

TEST_F(StickAttachTest, ASavedPlaceThatCannotBeFoundLeavesTheObjectWhereTheSceneHasIt) {
    struct Case {
        const char* what;
        std::vector<KVData> pairs;
    };
    const std::vector<Case> cases = {
        {"an area the parent no longer has",
         {KVData("parent", "Basket"), KVData("collider_area", "gone"), KVData("x", 1), KVData("y", 2)}},
        {"an attach event that names another parent",
         {KVData("parent", "Ball"), KVData("stick_to_other", "ev_hang"), KVData("x", 1), KVData("y", 2)}},
        {"an attach event the object does not know",
         {KVData("parent", "Basket"), KVData("stick_to_other", "ev_gone"), KVData("x", 1), KVData("y", 2)}},
    };
    for (const Case& c : cases) {
        gc->Save();
        std::shared_ptr<SaveObjectData> rec = Record("Toy");
        ASSERT_NE(rec, nullptr);
        rec->kv = c.pairs;
        // Load and not Reload: a Save now would write over the pairs just put into the record.
        Load();
        EXPECT_EQ(NodeParent("Toy"), "Main") << c.what;
        EXPECT_EQ(Obj("Toy")->Parent(), nullptr) << c.what;
        EXPECT_EQ(Pos("Toy"), Vector2(-300, 0)) << c.what << ": its saved place belonged to the lost area";
    }
}

TEST_F(StickAttachTest, ASavedLoopOfStuckObjectsIsRefused) {
    gc->Save();
    // "ball" and "feet" are collider ids. The ball's area is its root, so the duck ends directly
    // below the node Ball, while the ball's record asks for the feet inside that same duck.
    Record("Duck")->kv = {KVData("parent", "Ball"), KVData("collider_area", "ball"), KVData("x", 0),
                          KVData("y", 0)};
    Record("Ball")->kv = {KVData("parent", "Duck"), KVData("collider_area", "feet"), KVData("x", 0),
                          KVData("y", 0)};
    Load();
    // The duck, loaded first, goes into the ball; the ball may then not go into the duck inside it.
    EXPECT_EQ(Obj("Duck")->Parent(), Obj("Ball"));
    EXPECT_EQ(NodeParent("Duck"), "Ball");
    EXPECT_EQ(Obj("Ball")->Parent(), nullptr) << "closing the loop is refused";
    EXPECT_EQ(NodeParent("Ball"), "Main");
}

TEST_F(StickAttachTest, FreedNodesAreLetGoOfMidGlideAndInPatterns) {
    Release("Ball", {300, 10});
    ASSERT_TRUE(Sticker()->IsGliding());
    world.GetStage().Free(&Obj("Ball")->GetNode());
    world.GetStage().Free(NodeAt("Basket/Hook"));
    // 40 frames are 0.625 s, well past the 0.5 s glide, so an ending that still ran without its
    // ball would show up as ev_dropped.
    world.Step(40, kDt);
    EXPECT_FALSE(Sticker()->IsGliding());
    EXPECT_EQ(Sticker()->GlidingChild(), nullptr);
    EXPECT_TRUE(Heard("ev_dropped").empty()) << "nothing is left to announce";
    const Pretend::AttachEv& hang =
        Scour::Testing::ComponentOf<PtdAttachable>(world, "Toy")->m_attachEvs.at(0);
    // The pattern's pointer to the hook is emptied when the hook is freed, so the event that
    // follows finds no area and leaves the toy where it is.
    EXPECT_EQ(hang.m_parentArea, nullptr);
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_hang"));
    EXPECT_EQ(NodeParent("Toy"), "Main");
    EXPECT_TRUE(Heard("ev_hung").empty());
}

TEST_F(StickAttachTest, ABasketFreedMidGlideLetsTheObjectGo) {
    Release("Ball", {300, 10});
    world.Step(5, kDt);
    ASSERT_TRUE(Obj("Ball")->IsInAction());
    const Vector2 midway = Pos("Ball");
    world.GetStage().Free(&Obj("Basket")->GetNode());
    // The component went with its basket, so Sticker cannot be asked here. What is left to check
    // is the ball, which must lose its busy mark although the glide never reached its end.
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Ball")->IsInAction()) << "never left busy by a glide that is gone";
    EXPECT_EQ(NodeParent("Ball"), "Main");
    gc->Save();
    // The cast drops the fraction, to match the whole number that is saved. The glide's end in the
    // area's space would have been 20.
    EXPECT_EQ(Saved("Ball", "y"), std::to_string(static_cast<int>(Pos("Ball").y)))
        << "saved where it stands, not where the lost glide would have ended";
    const Vector2 left = Pos("Ball");
    EXPECT_NE(left, midway) << "the frame before the basket went still moved it";
    world.Step(40, kDt);
    EXPECT_EQ(Pos("Ball"), left) << "nothing moves it any more";
    EXPECT_TRUE(Heard("ev_dropped").empty());
}

TEST_F(StickAttachTest, AGlideByTheOffsetWithoutTimeEndsAtOnceWithoutNoNumber) {
    for (const float duration : {0.0f, -2.0f}) {
        Load();
        // Pattern 2 is ev_drop, the glide by the offset. Unlike a glide to the centre, where 0
        // stands for 0.2 s, no time here means that it ends at once. The change is made after Load
        // because the load builds the patterns anew from the scene text.
        Sticker()->m_stickEvs.at(2).m_duration = duration;
        Release("Ball", {300, 10});
        world.Step(1, kDt);
        EXPECT_FALSE(Sticker()->IsGliding()) << duration;
        EXPECT_EQ(NodeParent("Ball"), "Inside") << duration;
        // The same end as with a full glide: (300, 10 - 40) in the room is (0, 20) in the area at
        // (300, -50). Dividing by the duration of 0 could have left no number here.
        EXPECT_EQ(Pos("Ball"), Vector2(0, 20)) << duration;
        EXPECT_EQ(Heard("ev_dropped").size(), 1u) << duration;
        journal.lines.clear();
    }
}
