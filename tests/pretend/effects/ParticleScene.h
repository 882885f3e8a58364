#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "pretend/PtdGameController.h"
#include "pretend/effects/EffectBehaviours.h"
#include "pretend/effects/PtdParticle.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/input/DragTestScene.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

inline constexpr float kParticleDt = 1.0f / 64.0f;

// An object "<name>" whose plain child "Fx" carries a particle controller of `kind` (by number) over an area
// of `w` x `h`, started by the global event "ev_<name>_start" and stopped by "ev_<name>_stop". `fields`
// adds or overrides controller fields ("\"m_isLoop\": true").
inline std::string ParticleObject(const std::string& name, int kind, int total, int w, int h,
                                  const std::string& fields = "") {
    const std::string fx = "Scene/Main/" + name + "/Fx";
    return R"({"name": ")" + name + R"(", "rect": {"size": [10, 10]}, "behaviours": [{"type": "PtdObject"}],
  "children": [{"name": "Fx", "rect": {"size": [)" +
           std::to_string(w) + ", " + std::to_string(h) + R"(]},
    "behaviours": [{"type": "PtdParticleController", "m_type": )" +
           std::to_string(kind) + R"(, "m_total": )" + std::to_string(total) + R"(,
      "m_sprites": ["sprites/test/disc", "sprites/loader/wide", "sprites/test/quadrants",
                    "sprites/loader/boxed", "sprites/test/disc"],
      "m_template": ")" +
           fx + R"(/Template",
      "m_onStartParticleEv": {"m_type": 1, "m_eventId": "ev_)" +
           name + R"(_start"},
      "m_onStopParticleEv": {"m_type": 1, "m_eventId": "ev_)" +
           name + R"(_stop"})" + (fields.empty() ? "" : ", " + fields) + R"(}],
    "children": [{"name": "Template", "rect": {"size": [10, 10]}, "image": {}}]}]})";
}

// A headless world playing a pretend scene of particle objects, with exact frames.
class ParticleWorld {
public:
    // `gameController` adds fields to the scene's game controller. A scene that must load and does not
    // fails the test.
    explicit ParticleWorld(const std::string& objects, bool mustLoad = true,
                           const std::string& gameController = "") {
        // The tests tell the end of a burst by its debug line.
        world.Rt().GetLog().SetDebug(true);
        RegisterDragTestBehaviours(world.Rt().Registry());
        Vantry::Pretend::RegisterEffectBehaviours(world.Rt().Registry());
        std::string scene = DragScene(objects, "particles");
        if (!gameController.empty()) {
            const std::string anchor = R"("m_objectRoot": "Scene/Main")";
            scene.insert(scene.find(anchor) + anchor.size(), ", " + gameController);
        }
        loaded = world.LoadSceneText(scene, &error);
        if (mustLoad) {
            EXPECT_TRUE(loaded) << error;
        }
        world.Step(1, kParticleDt);
    }

    Vantry::Pretend::PtdParticleController* Controller(const char* objectId) {
        return ComponentOf<Vantry::Pretend::PtdParticleController>(world, objectId);
    }
    template <class Kind = Vantry::Pretend::PtdParticle>
    Kind* Particle(const char* objectId, size_t i) {
        auto* c = Controller(objectId);
        return c != nullptr && i < c->GetParticles().size() ? dynamic_cast<Kind*>(c->GetParticles()[i])
                                                            : nullptr;
    }
    // A global event without a sender id, as the patterns of these scenes expect.
    void Send(const std::string& eventId) {
        DragGameController(world)->BroadcastEvent(nullptr, Vantry::Pretend::BaseSenderEv("", eventId));
    }
    void Frame(int n = 1, float dt = kParticleDt) { world.Step(n, dt); }

    static float Alpha(const Vantry::Pretend::PtdParticle& p) { return p.GetNode().GetImage()->Alpha(); }
    static Vantry::Platform::Vector2 Pos(const Vantry::Pretend::PtdParticle& p) {
        return p.GetNode().Rect().AnchoredPosition();
    }
    static bool Shown(const Vantry::Pretend::PtdParticle& p) { return p.GetNode().IsActiveSelf(); }

    Vantry::Platform::LogSink& Log() { return world.Rt().GetLog(); }

    HeadlessWorld world;
    bool loaded = false;
    std::string error;
};

}  // namespace Scour::Testing
