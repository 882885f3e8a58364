#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "pretend/IComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/events/SpatialEvents.h"
#include "pretend/input/DragTestScene.h"
#include "pretend/spatial/ICollider.h"
#include "pretend/spatial/PtdCollisionController.h"
#include "pretend/spatial/PtdGroundController.h"
#include "pretend/spatial/PtdLayerController.h"
#include "pretend/spatial/SpatialBehaviours.h"

namespace Scour::Testing {

// Writes "<tag> hit <event id> <scope> <released area>><touched area>" into the journal for every collision
// event it hears, and "<tag> heard <event id> <scope>" for any other.
class CollisionEar : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(CollisionEar)
    static ProbeJournal* s_journal;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_tag", m_tag);
    }

    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override {
        PtdComponentActive::OnReceiveEvent(ev, scope);
        if (s_journal == nullptr) {
            return false;
        }
        if (const auto* hit = dynamic_cast<const Vantry::Pretend::CollisionSenderEv*>(&ev)) {
            s_journal->Add(m_tag + " hit " + ev.m_eventId + " " + ScopeName(scope) + " " +
                           hit->m_data.m_colliderData.m_id + ">" + hit->m_data.m_otherColliderData.m_id);
        } else {
            s_journal->Add(m_tag + " heard " + ev.m_eventId + " " + ScopeName(scope));
        }
        return false;
    }

    std::string m_tag;
};

inline ProbeJournal* CollisionEar::s_journal = nullptr;

inline void RegisterSpatialTestBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    RegisterDragTestBehaviours(registry);
    Vantry::Pretend::RegisterSpatialBehaviours(registry);
    registry.Register<CollisionEar>();
}

// A drag scene (see DragScene) whose game controller hands the layer controller the node at `layerGroup`.
inline std::string SpatialScene(const std::string& mainChildren, const std::string& layerGroup) {
    std::string scene = DragScene(mainChildren);
    const std::string root = R"("m_objectRoot": "Scene/Main")";
    scene.insert(scene.find(root) + root.size(), R"(, "m_layerGroup": ")" + layerGroup + R"(")");
    return scene;
}

// The first collider of an object.
inline Vantry::Pretend::ICollider* ColliderOf(Vantry::Pretend::PtdObject* obj) {
    if (obj == nullptr) {
        return nullptr;
    }
    for (Vantry::Pretend::IComponent* c : obj->ComponentSystem().Components()) {
        if (auto* collider = dynamic_cast<Vantry::Pretend::ICollider*>(c)) {
            return collider;
        }
    }
    return nullptr;
}

// An object `name` at (x, y) of size (w, h) whose root node is its one collision area named `area`, with the
// given triggers (a JSON array) and any further behaviours (a JSON list with a leading comma).
inline std::string ColliderObject(const std::string& name, float x, float y, float w, float h,
                                  const std::string& area, const std::string& triggers = "[]",
                                  const std::string& more = "") {
    auto num = [](float v) { return std::to_string(v); };
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + num(x) + ", " + num(y) + R"(], "size": [)" +
           num(w) + ", " + num(h) + R"(]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdCollider",
        "m_colliders": [{"m_id": ")" +
           area + R"(", "m_area": "Scene/Main/)" + name + R"("}], "m_collisionTriggers": )" + triggers + "}" +
           more + "]}";
}

// A headless world with the spatial behaviours, the game controller of the loaded scene and its collision,
// ground and layer controllers.
class SpatialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentProbe::s_journal = &journal;
        CollisionEar::s_journal = &journal;
        RegisterSpatialTestBehaviours(world.Rt().Registry());
    }
    void TearDown() override {
        ComponentProbe::s_journal = nullptr;
        CollisionEar::s_journal = nullptr;
    }

    // Loads the scene text, steps one frame of `dt` and empties the journal.
    void LoadScene(const std::string& scene, float dt) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(scene, &error)) << error;
        world.Step(1, dt);
        gc = DragGameController(world);
        ASSERT_NE(gc, nullptr);
        collisions = Controller<Vantry::Pretend::PtdCollisionController>();
        ground = Controller<Vantry::Pretend::PtdGroundController>();
        layers = Controller<Vantry::Pretend::PtdLayerController>();
        ASSERT_TRUE(collisions != nullptr && ground != nullptr && layers != nullptr);
        journal.lines.clear();
    }
    template <class T>
    T* Controller() const {
        for (const auto& c : gc->Controllers()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    Vantry::Pretend::PtdObject* Obj(const std::string& id) const { return gc->GetObjectById(id); }
    // Where the object's centre is against the screen's centre.
    Vantry::Platform::Vector2 ScreenPos(const std::string& id) const {
        return Obj(id)->RootTransform().WorldPosition() - OnScreen({0, 0});
    }
    // Picks the object up with a finger and lets it go with its centre at `to` against the screen's centre,
    // a frame of `dt` for each touch.
    void DragTo(const std::string& id, Vantry::Platform::Vector2 to, float dt) {
        const Vantry::Platform::Vector2 from = OnScreen(ScreenPos(id));
        world.Backend().Down(from);
        world.Step(1, dt);
        world.Backend().Move(from +
                             Vantry::Platform::Vector2(10, 0));  // the drag starts once the finger moves
        world.Step(1, dt);
        world.Backend().Move(OnScreen(to));  // the pressed point comes along under the finger
        world.Step(1, dt);
        ASSERT_EQ(ScreenPos(id), to);
        world.Backend().Up(OnScreen(to));
        world.Step(1, dt);
    }

    ProbeJournal journal;
    HeadlessWorld world;
    Vantry::Pretend::PtdGameController* gc = nullptr;
    Vantry::Pretend::PtdCollisionController* collisions = nullptr;
    Vantry::Pretend::PtdGroundController* ground = nullptr;
    Vantry::Pretend::PtdLayerController* layers = nullptr;
};

}  // namespace Scour::Testing
