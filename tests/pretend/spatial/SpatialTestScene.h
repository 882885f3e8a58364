#pragma once

#include <string>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "pretend/IComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdObject.h"
#include "pretend/events/SpatialEvents.h"
#include "pretend/input/DragTestScene.h"
#include "pretend/spatial/ICollider.h"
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

}  // namespace Scour::Testing
