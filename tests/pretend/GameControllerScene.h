#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "platform/Node.h"
#include "pretend/ComponentProbe.h"
#include "pretend/PretendBehaviours.h"
#include "pretend/PtdGameController.h"
#include "pretend/RuntimeBehaviours.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// The engine node every pretend-play test scene starts with: persisters (with the ptd persister) and the
// ptd system.
inline const char* kRuntimeEngineNode = R"({"name": "Engine",
  "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["Engine/Templates/Persisters", "Engine/Templates/Ptd"]}],
  "children": [{"name": "Templates", "active": false, "children": [
    {"name": "Persisters", "behaviours": [{"type": "GamePersisters"}, {"type": "PtdPersister"}]},
    {"name": "Ptd", "behaviours": [{"type": "PtdSystem"}]}]}]})";

// A scene with a starter, a game controller for `screenId` and the given objects below "Scene/Main".
inline std::string RuntimeScene(const std::string& mainChildren, const std::string& screenId = "room") {
    return std::string(R"({"nodes": [)") + kRuntimeEngineNode + R"(,
  {"name": "Scene", "rect": {"pos": [640, 400], "size": [1280, 800]}, "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Game"]}],
   "children": [
     {"name": "Game", "behaviours": [{"type": "PtdGameController", "m_screenId": ")" +
           screenId + R"(", "m_mainScreen": "Scene/Main", "m_objectRoot": "Scene/Main"}]},
     {"name": "Main", "rect": {"size": [1280, 800]}, "children": [)" +
           mainChildren + "]}]}]}";
}

inline void RegisterRuntimeTestBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    Vantry::Core::RegisterPersisterBehaviours(registry);
    Vantry::Pretend::RegisterPretendBehaviours(registry);
    Vantry::Pretend::RegisterRuntimeBehaviours(registry);
    RegisterProbes(registry);
}

inline Vantry::Pretend::PtdGameController* FindGameController(HeadlessWorld& world) {
    Vantry::Platform::Node* n = world.GetStage().Find("Scene/Game");
    return n != nullptr ? n->GetBehaviour<Vantry::Pretend::PtdGameController>() : nullptr;
}

// A headless world with the runtime test behaviours registered and the probes writing into `journal`.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        ComponentProbe::s_journal = &journal;
        RegisterRuntimeTestBehaviours(world.Rt().Registry());
    }
    ~RuntimeFixture() override { ComponentProbe::s_journal = nullptr; }

    ProbeJournal journal;
    HeadlessWorld world;
};

}  // namespace Scour::Testing
