/*
 * Gives the platform tests a behaviour they can fill from scene text and then question about its
 * lifecycle. Fields() hands the scene members to a visitor under their own names, and the counters
 * record how often the behaviour was woken, started and updated. RegisterProbe must run on a
 * registry before a scene that names the type is loaded with it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "platform/EnumCount.h"
#include "platform/Fields.h"
#include "platform/Node.h"

namespace Scour::Testing {

enum class Mood { Calm = 0, Happy = 1, Silly = 2 };

}  // namespace Scour::Testing

// Must equal the number of Mood values, which run from 0 without a gap: with 3, a scene may hold 0
// to 2 and the value 3 is refused.
template <>
inline constexpr int Vantry::Platform::kEnumCount<Scour::Testing::Mood> = 3;

namespace Scour::Testing {

struct ProbeEntry {
    std::string m_id;
    // Stays 1 when a scene entry leaves the weight out.
    float m_weight = 1.0f;
    Vantry::Platform::Node* m_target = nullptr;
    void Fields(Vantry::Platform::FieldVisitor& v) {
        v.Field("m_id", m_id);
        v.Field("m_weight", m_weight);
        v.Field("m_target", m_target);
    }
};

// A behaviour with one field of every kind scene files can hold.
class Probe : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(Probe)

    int m_count = 0;
    float m_speed = 0.0f;
    bool m_on = false;
    std::string m_label;
    Vantry::Platform::Vector2 m_offset;
    Vantry::Platform::Color m_tint;
    Mood m_mood = Mood::Calm;
    Vantry::Platform::Node* m_node = nullptr;
    Probe* m_partner = nullptr;
    std::vector<Vantry::Platform::Node*> m_nodes;
    std::vector<ProbeEntry> m_entries;

    // Run-time state, not scene data.
    int awakeCalls = 0;
    int startCalls = 0;
    int updates = 0;
    int destroyed = 0;
    bool updateMe = false;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        // The string is the key used in scene text, so it has to change together with the scenes
        // that use it.
        v.Field("m_count", m_count);
        v.Field("m_speed", m_speed);
        v.Field("m_on", m_on);
        v.Field("m_label", m_label);
        v.Field("m_offset", m_offset);
        v.Field("m_tint", m_tint);
        v.Field("m_mood", m_mood);
        v.Field("m_node", m_node);
        v.Field("m_partner", m_partner);
        v.Field("m_nodes", m_nodes);
        v.Field("m_entries", m_entries);
    }
    void Awake() override { ++awakeCalls; }
    void Start() override { ++startCalls; }
    bool WantsUpdate() const override { return true; }
    void Update(float) override { ++updates; }
};

inline void RegisterProbe(Vantry::Platform::BehaviourRegistry& r) {
    r.Register<Probe>();
}

}  // namespace Scour::Testing
