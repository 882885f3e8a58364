/*
 * Checks what happens when an object is let go over others: a release opens a collision task with
 * a list of candidates, later steps test those for contact, and the first matching trigger sends
 * its event and closes the task. Scenes are put together from JSON pieces, a release is made by a
 * real drag or directly through the game controller, and time is then stepped. Ears on the objects
 * write what they hear into a journal, whose order is part of the expectations. The last two tests
 * cover areas made at load time and areas restored from a save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/SaveKeys.h"
#include "pretend/spatial/PtdCollider.h"
#include "pretend/spatial/PtdCollisionController.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::ICollider;
using Pretend::PtdCollider;
using Pretend::PtdCollisionController;
using Pretend::PtdGameController;
using Pretend::PtdObject;
using Scour::Testing::ColliderObject;
using Scour::Testing::ColliderOf;
using Scour::Testing::CollisionEar;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;
using Scour::Testing::ProbeJournal;

namespace {

// A power of two, so the step is exact in binary floating point and repeated steps add up without
// rounding.
constexpr float kDt = 1.0f / 64.0f;

// Starts with a comma because it is appended to a behaviour list that already has entries. The
// same goes for kDrag.
std::string Ear(const std::string& tag) {
    return R"(, {"type": "CollisionEar", "m_tag": ")" + tag + R"("})";
}
const char* const kDrag = R"(, {"type": "PtdDraggable"})";
// The released toy hears the basket's trigger once as its own event and once more with the scene.
const std::vector<std::string> kToyInBasket = {"toy hit ev_in Internal toy>basket",
                                               "toy hit ev_in Global toy>basket"};

// Tests that load several scenes in a loop compare Hits() with the lines of the current round
// alone, so they rely on each Load starting with an empty journal.
class CollisionTest : public Scour::Testing::SpatialSceneTest {
protected:
    void Load(const std::string& objects) { LoadScene(Scour::Testing::DragScene(objects), kDt); }
    // Keeps only the lines written for collisions, so other events in the journal don't disturb
    // the exact comparisons.
    std::vector<std::string> Hits() const { return journal.With(" hit "); }
    void DragTo(const char* id, Vector2 to) { SpatialSceneTest::DragTo(id, to, kDt); }
    // A release as a drag makes it, without the finger.
    void Release(const char* id) { gc->ProcessComponentInteraction(*Obj(id)); }
};

}  // namespace

// Runs the same drop with the trigger on either side and on both. The sender hears the scene-wide
// event as Internal and the others as Global, while the pair is written as released>touched
// whichever side owns the trigger.
TEST_F(CollisionTest, TheTouchedObjectHearsTheEventDirectlyThenWithTheSceneAndTheReleasedTriggerComesFirst) {
    const std::string toBasket = R"([{"m_colliderId": "toy", "m_otherColliderId": "basket_in",
        "m_senderEv": {"m_senderId": "toy", "m_eventId": "ev_toy_in"}}])";
    // Written from the released object's side; StartsWith lets "basket_in" answer to "basket".
    const std::string fromToy =
        R"([{"m_colliderId": "toy", "m_otherColliderId": "basket", "m_comparisonOther": 2,
        "m_senderEv": {"m_senderId": "basket", "m_eventId": "ev_got_toy"}}])";
    struct Case {
        std::string toyTriggers;
        std::string basketTriggers;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        // The basket's trigger: the toy (other side) first as its own event, then the scene from the basket.
        {"[]",
         fromToy,
         {"toy hit ev_got_toy Internal toy>basket_in", "toy hit ev_got_toy Global toy>basket_in",
          "basket hit ev_got_toy Internal toy>basket_in", "far hit ev_got_toy Global toy>basket_in"}},
        // The toy's own trigger: the basket first, then the scene from the toy.
        {toBasket,
         "[]",
         {"basket hit ev_toy_in Internal toy>basket_in", "toy hit ev_toy_in Internal toy>basket_in",
          "basket hit ev_toy_in Global toy>basket_in", "far hit ev_toy_in Global toy>basket_in"}},
        // Both: the released object's trigger wins and the basket's is never asked.
        {toBasket,
         fromToy,
         {"basket hit ev_toy_in Internal toy>basket_in", "toy hit ev_toy_in Internal toy>basket_in",
          "basket hit ev_toy_in Global toy>basket_in", "far hit ev_toy_in Global toy>basket_in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toyTriggers + " / " + c.basketTriggers);
        // Far stands away from the drop and takes no part in the contact. Its ear proves that the
        // second sending reaches the whole scene.
        Load(ColliderObject("Toy", -300, 0, 80, 80, "toy", c.toyTriggers, kDrag + Ear("toy")) + "," +
             ColliderObject("Basket", 200, -100, 200, 120, "basket_in", c.basketTriggers, Ear("basket")) +
             "," + ColliderObject("Far", 500, 300, 50, 50, "far", "[]", Ear("far")));
        // The toy then covers 170 to 250 by -100 to -20, well inside the basket's 100 to 300 by
        // -160 to -40, so the two overlap.
        DragTo("Toy", {210, -60});
        world.Step(3, kDt);
        EXPECT_EQ(Hits(), c.hits);
        // A task is closed once a trigger has fired, which keeps the same contact from sending
        // again on later steps.
        EXPECT_TRUE(collisions->OpenTasks().empty());
    }
}

TEST_F(CollisionTest, NearCandidatesComeFirstLatestRegisteredFirstThenFarOnesInOrder) {
    // Each candidate holds a trigger for X with an event of its own, so the event that is heard
    // tells which candidate was tested first.
    const auto trigger = [](const std::string& ev) {
        return R"([{"m_colliderId": "x", "m_otherColliderId": "", "m_comparisonOther": 4,
                    "m_senderEv": {"m_eventId": ")" +
               ev + R"("}}])";
    };
    // X at the origin. A and B lie within 100 units (and touch X), C and D overlap it horizontally but lie
    // far below or above, E is beside it.
    Load(ColliderObject("X", 0, 0, 100, 100, "x", "[]", Ear("x")) + "," +
         ColliderObject("A", 30, 40, 60, 60, "a", trigger("ev_a")) + "," +
         ColliderObject("B", 0, -80, 60, 60, "b", trigger("ev_b")) + "," +
         ColliderObject("C", 20, 300, 60, 60, "c", trigger("ev_c")) + "," +
         ColliderObject("D", -40, -250, 60, 60, "d", trigger("ev_d")) + "," +
         ColliderObject("E", 400, 0, 60, 60, "e", trigger("ev_e")));
    Release("X");
    ASSERT_EQ(collisions->OpenTasks().size(), 1u);
    // B comes before A though it is farther away, 80 against 50, because it was registered later.
    // Among the far ones scene order counts and not distance: C at about 300 comes before D at
    // about 253. E shares no horizontal range with X and is left out.
    const std::vector<ICollider*> expected = {ColliderOf(Obj("B")), ColliderOf(Obj("A")),
                                              ColliderOf(Obj("C")), ColliderOf(Obj("D"))};
    // The list is complete right after the release, before a single step has run.
    EXPECT_EQ(collisions->OpenTasks()[0]->CheckedColliders(), expected);
    world.Step(2, kDt);
    // A touches X too, but B's trigger has ended the search. B's top edge at -80 + 30 = -50 just
    // meets X's bottom edge at -50, and that counts as contact.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"x hit ev_b Internal x>b", "x hit ev_b Global x>b"}));
}

// Toy and basket overlap from the start, covering -40 to 40 and 10 to 90, so only the flag can
// hold the event back. Both flags are tried on both sides.
TEST_F(CollisionTest, ABusyOrSwallowedObjectIsLeftAloneUntilItIsFreeAgain) {
    const std::string trigger = R"([{"m_colliderId": "toy", "m_otherColliderId": "basket",
        "m_senderEv": {"m_eventId": "ev_in"}}])";
    struct Case {
        const char* object;
        bool destroyed;
    };
    for (const Case c :
         {Case{"Basket", false}, Case{"Basket", true}, Case{"Toy", false}, Case{"Toy", true}}) {
        SCOPED_TRACE(std::string(c.object) + (c.destroyed ? " destroyed" : " in action"));
        Load(ColliderObject("Toy", 0, 0, 80, 80, "toy", "[]", Ear("toy")) + "," +
             ColliderObject("Basket", 50, 0, 80, 80, "basket", trigger));
        // The release comes before the flag is set. That way the task already exists, and the
        // check made during the steps is what is tested.
        Release("Toy");
        // Switches the one flag this case is about and looks the object up again on each call.
        const auto set = [&](bool on) {
            c.destroyed ? Obj(c.object)->SetDestroyed(on) : Obj(c.object)->SetInAction(on);
        };
        set(true);
        world.Step(3, kDt);
        EXPECT_TRUE(Hits().empty());
        EXPECT_EQ(collisions->OpenTasks().size(), 1u) << "the task waits";
        set(false);
        world.Step(3, kDt);
        // No second release is needed: the waiting task finds the contact by itself as soon as the
        // object is free.
        EXPECT_EQ(Hits(), kToyInBasket);
    }
}

// Hiding the group leaves the object's own active flag on, so those cases pass only if the parents
// are taken into account as well.
TEST_F(CollisionTest, AHiddenObjectTouchesNothingUntilItIsShownAgain) {
    const std::string trigger = R"([{"m_colliderId": "toy", "m_otherColliderId": "basket",
        "m_senderEv": {"m_eventId": "ev_in"}}])";
    // The object itself hidden, or the group it stands in.
    struct Case {
        const char* object;
        bool group;
    };
    for (const Case c :
         {Case{"Basket", false}, Case{"Basket", true}, Case{"Toy", false}, Case{"Toy", true}}) {
        SCOPED_TRACE(std::string(c.object) + (c.group ? " in a hidden group" : " hidden"));
        const std::string toy = ColliderObject("Toy", 0, 0, 80, 80, "toy", "[]", Ear("toy"));
        std::string basket = ColliderObject("Basket", 50, 0, 80, 80, "basket", trigger);
        std::string objects = toy + "," + basket;
        if (c.group) {
            // The same two, each inside a group of its own at the centre.
            const std::string grouped = c.object == std::string("Toy") ? toy : basket;
            const std::string other = c.object == std::string("Toy") ? basket : toy;
            std::string inside = grouped;
            const std::string name = std::string(R"("m_area": "Scene/Main/)") + c.object;
            // The object moves one level down, so the path to its area must follow, from
            // Scene/Main/Toy to Scene/Main/Group/Toy. If the path were not found in the text,
            // replace would throw instead of quietly testing the wrong scene.
            inside.replace(inside.find(name), name.size(),
                           std::string(R"("m_area": "Scene/Main/Group/)") + c.object);
            objects = other + R"(, {"name": "Group", "children": [)" + inside + "]}";
        }
        Load(objects);
        // The node to switch off is either the group or the object itself. The reference belongs
        // to the scene just loaded and must not be kept past the next Load.
        Platform::Node& hidden =
            c.group ? *world.GetStage().Find("Scene/Main/Group") : Obj(c.object)->GetNode();
        Release("Toy");
        hidden.SetActive(false);
        world.Step(3, kDt);
        EXPECT_TRUE(Hits().empty()) << "what cannot be seen cannot be touched";
        EXPECT_EQ(collisions->OpenTasks().size(), 1u) << "the task waits";
        hidden.SetActive(true);
        world.Step(3, kDt);
        EXPECT_EQ(Hits(), kToyInBasket);
    }
}

// The Rug shares the toy's horizontal range and so is a candidate below it, but the gap is 240
// units, from -40 down to -280. The first task therefore stays open until the drag.
TEST_F(CollisionTest, ANewReleaseReplacesTheOlderTaskSoATriggerFiresOnce) {
    const std::string trigger = R"([{"m_colliderId": "toy", "m_otherColliderId": "basket",
        "m_senderEv": {"m_eventId": "ev_in"}}])";
    Load(ColliderObject("Toy", -400, 0, 80, 80, "toy", "[]", kDrag + Ear("toy")) + "," +
         ColliderObject("Basket", 300, 0, 120, 120, "basket", trigger) + "," +
         ColliderObject("Rug", -400, -300, 120, 40, "rug"));
    // Two releases in a row of the same object leave one task, since the second takes the place of
    // the first.
    Release("Toy");
    Release("Toy");
    EXPECT_EQ(collisions->OpenTasks().size(), 1u);
    world.Step(2, kDt);
    EXPECT_TRUE(Hits().empty()) << "nothing below the toy touches it";
    // Carried over to the basket and let go: only that release counts.
    DragTo("Toy", {300, 30});
    world.Step(3, kDt);
    EXPECT_EQ(Hits(), kToyInBasket);
    EXPECT_TRUE(collisions->OpenTasks().empty());
}

// Ball and duck overlap by 20 units, -50 to 10 against -10 to 50, and both lie on the basket.
// Contact is there all the time, so the silence comes from their belonging together.
TEST_F(CollisionTest, ContactsInsideOneObjectSendNothing) {
    // A ball and a duck stuck in one basket. The ball fires when a released ball touches the duck, or when a
    // released basket touches the ball.
    const std::string ballTriggers =
        R"([{"m_colliderId": "ball", "m_otherColliderId": "duck", "m_senderEv": {"m_eventId": "ev_ball_duck"}},
        {"m_colliderId": "basket", "m_otherColliderId": "ball", "m_senderEv": {"m_eventId": "ev_basket_ball"}}])";
    Load(
        R"({"name": "Basket", "rect": {"pos": [0, 0], "size": [300, 200]}, "behaviours": [{"type": "PtdObject"},
           {"type": "PtdCollider", "m_colliders": [{"m_id": "basket", "m_area": "Scene/Main/Basket"}]}], "children": [
           {"name": "Ball", "rect": {"pos": [-20, 0], "size": [60, 60]}, "behaviours": [{"type": "PtdObject"},
             {"type": "PtdCollider", "m_colliders": [{"m_id": "ball", "m_area": "Scene/Main/Basket/Ball"}],
              "m_collisionTriggers": )" +
        ballTriggers + R"(}, {"type": "CollisionEar", "m_tag": "ball"}]},
           {"name": "Duck", "rect": {"pos": [20, 0], "size": [60, 60]}, "behaviours": [{"type": "PtdObject"},
             {"type": "PtdCollider", "m_colliders": [{"m_id": "duck", "m_area": "Scene/Main/Basket/Duck"}]}]}]})");
    // Ball and duck share their parent object.
    Release("Ball");
    // The basket carries both along: they are not candidates of its release.
    Release("Basket");
    // Tasks stand in the order of the releases, so index 1 is the basket's.
    EXPECT_TRUE(collisions->OpenTasks()[1]->CheckedColliders().empty());
    world.Step(3, kDt);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(collisions->OpenTasks().size(), 2u) << "both still wait for a contact that counts";

    // Once the ball is out of the basket its contact with the duck counts.
    Obj("Ball")->SetParent(nullptr);
    // One step is enough because the ball's task is still open. The basket's task has no
    // candidates to test, so its trigger stays silent.
    world.Step(1, kDt);
    // The ball owns the trigger and therefore hears the scene-wide sending as Internal. The duck
    // is told directly as well, but has no ear to write it down.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"ball hit ev_ball_duck Internal ball>duck"}));
}

TEST_F(CollisionTest, AnInactiveColliderIsNoTargetButAnOpenTaskFindsItOnceSwitchedOn) {
    const std::string trigger = R"([{"m_colliderId": "toy", "m_otherColliderId": "basket",
        "m_senderEv": {"m_eventId": "ev_in"}}])";
    const std::string off = R"({"type": "PtdCollider", "m_isInactive": true)";
    std::string toy = ColliderObject("Toy", 0, 0, 80, 80, "toy", "[]", Ear("toy"));
    std::string basket = ColliderObject("Basket", 50, 0, 80, 80, "basket", trigger);
    // 22 is the length of the text searched for, so exactly that piece is exchanged and the rest
    // of the behaviour stays as it was, now with the inactive flag in front.
    basket.replace(basket.find(R"({"type": "PtdCollider")"), 22, off);
    Load(toy + "," + basket);
    Release("Toy");
    ASSERT_EQ(collisions->OpenTasks().size(), 1u);
    // The switched-off basket is still listed. Its state is looked at when contact is tested,
    // which is why it can be found later without a new release.
    EXPECT_EQ(collisions->OpenTasks()[0]->CheckedColliders(),
              std::vector<ICollider*>{ColliderOf(Obj("Basket"))});
    world.Step(2, kDt);
    EXPECT_TRUE(Hits().empty());
    // The switch is reached through the concrete collider, while ColliderOf hands out the
    // interface.
    dynamic_cast<PtdCollider*>(ColliderOf(Obj("Basket")))->SetIsActive(true);
    world.Step(1, kDt);
    EXPECT_EQ(Hits(), kToyInBasket);

    // The other way round: a switched-off collider of the released object is not tested at all.
    dynamic_cast<PtdCollider*>(ColliderOf(Obj("Toy")))->SetIsActive(false);
    // The earlier task is gone because its trigger fired, so the empty list shows that this
    // release opened none.
    Release("Toy");
    EXPECT_TRUE(collisions->OpenTasks().empty());
}

// The size is the reference's 200 x 120 times the multiplier, and the anchor decides which edge is
// flush. The rim is 120 * 0.25 = 30 high and sits at the top, 60 - 15 = 45. The floor is 60 high
// and sits at the bottom, -60 + 30 = -30.
TEST_F(CollisionTest, RuntimeAreasAreMadeBelowTheirParentFlushWithTheReference) {
    Load(R"({"name": "Tub", "rect": {"pos": [0, 0], "size": [200, 120]}, "behaviours": [{"type": "PtdObject"},
           {"type": "PtdCollider", "m_colliders": [{"m_id": "tub", "m_area": "Scene/Main/Tub"}],
            "m_hasRuntimeCollider": true, "m_runtimeColliders": [
              {"m_reference": "Scene/Main/Tub", "m_parent": "Scene/Main/Tub", "m_id": "rim", "m_sizeMultiplier": [0.5, 0.25], "m_anchor": 1},
              {"m_reference": "Scene/Main/Tub", "m_parent": "Scene/Main/Tub", "m_id": "floor", "m_sizeMultiplier": [1, 0.5], "m_anchor": 2},
              {"m_reference": "Scene/Main/Tub", "m_parent": "Scene/Main/Tub", "m_id": "middle", "m_sizeMultiplier": [0.5, 0.5], "m_anchor": 0},
              {"m_parent": "Scene/Main/Tub", "m_id": "lost"}]}]})");
    const std::vector<Pretend::ColliderData>& areas = ColliderOf(Obj("Tub"))->Colliders();
    ASSERT_EQ(areas.size(), 4u) << "the one without a reference is not made";
    struct Expect {
        const char* id;
        Vector2 size;
        Vector2 pos;
    };
    const Expect expected[] = {
        {"rim", {100, 30}, {0, 45}}, {"floor", {200, 60}, {0, -30}}, {"middle", {100, 60}, {0, 0}}};
    EXPECT_EQ(areas[0].m_id, "tub");
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].id);
        // Index 0 is the area declared in the scene. The ones made at run time follow it in the
        // order of their list, hence the shift by one.
        const Pretend::ColliderData& a = areas[i + 1];
        EXPECT_EQ(a.m_id, expected[i].id);
        // Must stop the test here, since the lines below dereference the area.
        ASSERT_NE(a.m_area, nullptr);
        EXPECT_EQ(a.m_area->Name(), expected[i].id);
        EXPECT_EQ(a.m_area->Parent(), &Obj("Tub")->GetNode());
        EXPECT_EQ(a.m_area->Rect().Size(), expected[i].size);
        EXPECT_EQ(a.m_area->Rect().AnchoredPosition(), expected[i].pos);
    }
}

TEST_F(CollisionTest, ASavedAreaReattachesOnlyToItsOwnParentAndOnlyWhenItExists) {
    // Both holders get an area named "Inside" on purpose: the area id alone does not tell them
    // apart, so the parent recorded with it has to decide.
    const auto holder = [](const std::string& name, int x) {
        return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
               R"(, 0], "size": [300, 200]},
          "children": [{"name": "Inside", "rect": {"pos": [10, 20], "size": [50, 50]}}],
          "behaviours": [{"type": "PtdObject"}, {"type": "PtdCollider", "m_colliders": [
            {"m_id": "rim", "m_area": "Scene/Main/)" +
               name + R"("}, {"m_id": "Inside", "m_area": "Scene/Main/)" + name + R"(/Inside"}]}]})";
    };
    const std::string scene = holder("Basket", -300) + "," + holder("Shelf", 300) + "," +
                              R"({"name": "Cup", "rect": {"pos": [0, -300], "size": [40, 40]},
                                  "behaviours": [{"type": "PtdObject", "m_isSaveable": true}]})";
    struct Case {
        const char* parent;
        const char* area;
        bool inArea;
    };
    const Case cases[] = {
        {"Basket", "inside", true},  // area ids ignore case
        {"Shelf", "Inside", true},   // the basket's collider declines a record of another parent
        {"Basket", "Attic", false},  // an area that no longer exists: the cup stays where the scene put it,
                                     // with its tree parent (none)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + "/" + c.area);
        Load(scene);
        // Parent and area are written straight into the object's data, as the state to be saved,
        // without dragging the cup anywhere.
        Obj("Cup")->SetParent(Obj(c.parent));
        Obj("Cup")->ObjectData().InsertPair(Pretend::KVData(Pretend::SaveKeys::ColliderArea, c.area));
        gc->Save();
        // Builds the scene anew so that the cup's place can only come from the save. Pointers into
        // the old scene are no longer good, which is why the cup is fetched again.
        Load(scene);
        PtdObject* cup = Obj("Cup");
        // The object's parent and the node's parent are separate links and both must be restored.
        // When the area is missing, both stay as in the scene: no parent object, and the same tree
        // parent as the basket.
        EXPECT_EQ(cup->Parent(), c.inArea ? Obj(c.parent) : nullptr);
        EXPECT_EQ(cup->GetNode().Parent(), c.inArea ? Obj(c.parent)->GetNode().FindChild("Inside")
                                                    : Obj("Basket")->GetNode().Parent());
    }

    // Object ids compare exactly.
    auto* basket = dynamic_cast<PtdCollider*>(ColliderOf(Obj("Basket")));
    Pretend::SaveObjectData record("Cup");
    record.InsertPair(Pretend::KVData(Pretend::SaveKeys::Parent, "Basket"));
    record.InsertPair(Pretend::KVData(Pretend::SaveKeys::ColliderArea, "INSIDE"));
    // Asks the collider directly with a hand-made record. The area id in capitals still matches,
    // as area ids ignore case.
    ASSERT_TRUE(basket->ProvideData(record).has_value());
    EXPECT_EQ(basket->ProvideData(record)->m_area, Obj("Basket")->GetNode().FindChild("Inside"));
    // Replaces the value stored under the same key. With the parent written as "basket" the
    // collider no longer takes the record for its own, although the area would match.
    record.InsertPair(Pretend::KVData(Pretend::SaveKeys::Parent, "basket"));
    EXPECT_FALSE(basket->ProvideData(record).has_value());
}
