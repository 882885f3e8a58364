#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/spatial/PtdCollisionController.h"
#include "pretend/spatial/PtdGravityable.h"
#include "pretend/spatial/PtdGroundController.h"
#include "pretend/spatial/PtdLayerController.h"
#include "pretend/spatial/SpatialTestScene.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::IGravityable;
using Pretend::PtdCollisionController;
using Pretend::PtdGameController;
using Pretend::PtdGravityable;
using Pretend::PtdGroundController;
using Pretend::PtdLayerController;
using Pretend::PtdObject;
using Scour::Testing::CollisionEar;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;
using Scour::Testing::ProbeJournal;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A shelf that is a ground and a collider, its top edge at y = -90; a box beside it to sort against.
const char* const kShelf = R"({"name": "Layer", "rect": {"size": [1280, 800]}},
  {"name": "Shelf", "rect": {"pos": [0, -100], "size": [600, 20]}, "behaviours": [{"type": "PtdObject"},
    {"type": "PtdGroundable", "m_groundArea": "Scene/Main/Shelf"},
    {"type": "PtdCollider", "m_colliders": [{"m_id": "shelf", "m_area": "Scene/Main/Shelf"}]},
    {"type": "PtdLayerable", "m_layerableArea": "Scene/Main/Shelf"}]},
  {"name": "Box", "rect": {"pos": [-500, -200], "size": [40, 40]}, "behaviours": [{"type": "PtdObject"},
    {"type": "PtdLayerable", "m_layerableArea": "Scene/Main/Box"}]})";

// A toy 40 x 40 that falls, collides and is layered; `triggers` is a JSON array.
std::string Toy(float y, const std::string& triggers) {
    return R"({"name": "Toy", "rect": {"pos": [0, )" + std::to_string(y) +
           R"(], "size": [40, 40]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable"}, {"type": "PtdGravityable"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "toy", "m_area": "Scene/Main/Toy"}], "m_collisionTriggers": )" +
           triggers + R"(}, {"type": "PtdLayerable", "m_layerableArea": "Scene/Main/Toy"},
        {"type": "CollisionEar", "m_tag": "toy"}]})";
}

class InteractionTest : public Scour::Testing::SpatialSceneTest {
protected:
    void Load(const std::string& toy) {
        LoadScene(Scour::Testing::SpatialScene(std::string(kShelf) + "," + toy, "Scene/Main/Layer"), kDt);
    }
    PtdGravityable* Gravity() const {
        return dynamic_cast<PtdGravityable*>(Obj("Toy")->ComponentSystem().GetComponent<IGravityable>());
    }
    bool Falling() const {
        const auto& g = ground->Gravityables();
        return std::find(g.begin(), g.end(), Gravity()) != g.end();
    }
    // Picks the toy up where it is and lets it go 10 units to the left, in four frames.
    void PickUpAndLetGo() {
        const Vector2 at = OnScreen(Obj("Toy")->RootTransform().AnchoredPosition());
        world.Backend().Down(at);
        world.Step(1, kDt);
        world.Backend().Move(at + Vector2(10, 0));
        world.Step(1, kDt);
        world.Backend().Move(at);
        world.Step(1, kDt);
        world.Backend().Up(at);
        world.Step(1, kDt);
    }
};

}  // namespace

TEST_F(InteractionTest, ACollisionFoundInTheStepOfTheTouchDownWinsOverTheLanding) {
    Load(Toy(
        -50,
        R"([{"m_colliderId": "toy", "m_otherColliderId": "shelf", "m_senderEv": {"m_eventId": "ev_on_shelf"}}])"));
    Obj("Toy")->GetNode().SetParent(world.GetStage().Find("Scene/Main"), true);
    gc->ProcessComponentInteraction(*Obj("Toy"));
    Obj("Toy")->SetInAction(false);
    ASSERT_EQ(collisions->OpenTasks().size(), 1u);
    const int sorts = layers->SortCount();

    // 3, 4, 5, 6 and 7 units: the fifth step reaches the shelf.
    const float moves[] = {3, 4, 5, 6, 7};
    for (float m : moves) {
        const float before = Obj("Toy")->RootTransform().AnchoredPosition().y;
        world.Step(1, kDt);
        EXPECT_NEAR(before - Obj("Toy")->RootTransform().AnchoredPosition().y, m, 1e-3f);
        EXPECT_TRUE(journal.lines.empty());
    }
    ASSERT_TRUE(Gravity()->BeganLanded());
    const float touched = Obj("Toy")->RootTransform().AnchoredPosition().y;

    // The next step would complete the landing, but the collision controller comes first.
    world.Step(1, kDt);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"toy hit ev_on_shelf Internal toy>shelf"}));
    EXPECT_FALSE(Gravity()->ShouldFall());
    EXPECT_FALSE(Gravity()->BeganLanded());
    EXPECT_FALSE(Falling()) << "the fall was stopped, not completed";
    EXPECT_TRUE(collisions->OpenTasks().empty());
    EXPECT_EQ(layers->SortCount(), sorts + 1);
    EXPECT_EQ(Obj("Toy")->GetNode().Parent()->Name(), "Layer");

    world.Step(20, kDt);
    EXPECT_EQ(layers->SortCount(), sorts + 1) << "no landing report follows";
    EXPECT_EQ(journal.lines.size(), 1u);
    EXPECT_EQ(Obj("Toy")->RootTransform().AnchoredPosition().y, touched);
}

TEST_F(InteractionTest, AReleaseGoesToTheCollisionThenTheGroundThenTheLayerControllerEachSkippingOnlyItself) {
    Load(Toy(100, "[]"));
    const int sorts = layers->SortCount();
    PickUpAndLetGo();
    // Released: the collision controller waits for a contact (the shelf lies below), the fall is on.
    ASSERT_EQ(collisions->OpenTasks().size(), 1u);
    EXPECT_EQ(collisions->OpenTasks()[0]->Owner(), Obj("Toy"));
    EXPECT_TRUE(Falling());
    EXPECT_EQ(Obj("Toy")->GetNode().Parent()->Name(), "Main") << "the drag took it out of the group";

    int frames = 0;
    while (Gravity()->ShouldFall() && frames < 120) {
        world.Step(1, kDt);
        ++frames;
        if (Gravity()->ShouldFall()) {
            EXPECT_EQ(layers->SortCount(), sorts) << "frame " << frames;
        }
    }
    ASSERT_FALSE(Gravity()->ShouldFall());
    // The landing report reached the collision controller (its task closed) and the layer controller (one
    // sort, back into the group), but not the ground controller itself: the toy stays among its fallers.
    EXPECT_TRUE(collisions->OpenTasks().empty());
    EXPECT_EQ(layers->SortCount(), sorts + 1);
    EXPECT_EQ(Obj("Toy")->GetNode().Parent()->Name(), "Layer");
    EXPECT_TRUE(Falling());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(Obj("Toy")->IsInAction());

    // A second release falls again from rest and ends the same way.
    PickUpAndLetGo();
    EXPECT_EQ(collisions->OpenTasks().size(), 1u);
    EXPECT_TRUE(Gravity()->ShouldFall());
    world.Step(30, kDt);
    EXPECT_FALSE(Gravity()->ShouldFall());
    EXPECT_TRUE(collisions->OpenTasks().empty());
    EXPECT_EQ(layers->SortCount(), sorts + 2);
}

TEST_F(InteractionTest, FreedObjectsLeaveNoTaskColliderGroundOrLayerBehind) {
    Load(Toy(
        100,
        R"([{"m_colliderId": "toy", "m_otherColliderId": "shelf", "m_senderEv": {"m_eventId": "ev_on_shelf"}}])"));
    // Released and still busy: its task is open, it falls, and a report about it waits at the layer
    // controller.
    gc->OnComponentProcessed(ground, *Obj("Toy")->ComponentSystem().GetComponent<IGravityable>());
    gc->ProcessComponentInteraction(*Obj("Toy"));
    ASSERT_EQ(collisions->OpenTasks().size(), 1u);
    ASSERT_TRUE(Falling());
    ASSERT_NE(layers->ProcessedComponent(), nullptr);
    const size_t colliders = collisions->Colliders().size();
    const size_t layerables = layers->Layerables().size();

    // The shelf goes (a ground, a collider and a layerable), then the toy with its open task and its fall.
    world.GetStage().Free(&Obj("Shelf")->GetNode());
    world.Step(1, kDt);
    EXPECT_TRUE(ground->Groundables().empty());
    EXPECT_EQ(collisions->Colliders().size(), colliders - 1);
    EXPECT_EQ(layers->Layerables().size(), layerables - 1);
    EXPECT_TRUE(collisions->OpenTasks().at(0)->CheckedColliders().empty());

    world.GetStage().Free(&Obj("Toy")->GetNode());
    world.Step(1, kDt);
    EXPECT_TRUE(collisions->OpenTasks().empty());
    EXPECT_TRUE(ground->Gravityables().empty());
    EXPECT_EQ(layers->Layerables().size(), layerables - 2);
    EXPECT_EQ(layers->ProcessedComponent(), nullptr);
    world.Step(30, kDt);
    layers->SortExisting();
    EXPECT_TRUE(journal.lines.empty());
}
