#pragma once

#include <string>

#include "audio/AudioBehaviours.h"
#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Node.h"
#include "pretend/ComponentProbe.h"
#include "pretend/PretendBehaviours.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/RuntimeBehaviours.h"
#include "pretend/input/InputBehaviours.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// An engine with the audio system, the persisters and the ptd system.
inline const char* kDragEngineNode = R"({"name": "Engine",
  "behaviours": [{"type": "VantryEngine",
    "m_systemTemplates": ["@AudioSystem", "Engine/Templates/Persisters", "Engine/Templates/Ptd"]}],
  "children": [{"name": "Templates", "active": false, "children": [
    {"name": "Persisters", "behaviours": [{"type": "GamePersisters"}, {"type": "PtdPersister"}]},
    {"name": "Ptd", "behaviours": [{"type": "PtdSystem"}]}]}]})";

// A pretend-play scene whose "Scene/Main" covers a 1280 x 800 screen, so that a child of Main at anchored
// position (x, y) is at screen position (640 + x, 400 + y).
inline std::string DragScene(const std::string& mainChildren, const std::string& screenId = "drag") {
    return std::string(R"({"nodes": [)") + kDragEngineNode + R"(,
  {"name": "Scene", "rect": {"pos": [640, 400], "size": [1280, 800]},
   "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Game"]}],
   "children": [
     {"name": "Game", "behaviours": [{"type": "PtdGameController", "m_screenId": ")" +
           screenId + R"(", "m_mainScreen": "Scene/Main", "m_objectRoot": "Scene/Main"}]},
     {"name": "Main", "rect": {"size": [1280, 800]}, "children": [)" +
           mainChildren + "]}]}]}";
}

// An object that writes every event it hears into the journal as "ear got <event id> <scope>".
inline const char* kEar = R"({"name": "Ear", "rect": {"pos": [600, -380], "size": [10, 10]},
  "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear"}]})";

inline Vantry::Platform::Vector2 OnScreen(Vantry::Platform::Vector2 anchored) {
    return {640.0f + anchored.x, 400.0f + anchored.y};
}

inline void RegisterDragTestBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    Vantry::Core::RegisterPersisterBehaviours(registry);
    Vantry::Audio::RegisterAudioBehaviours(registry);
    Vantry::Pretend::RegisterPretendBehaviours(registry);
    Vantry::Pretend::RegisterRuntimeBehaviours(registry);
    Vantry::Pretend::RegisterInputBehaviours(registry);
    RegisterProbes(registry);
}

// The game controller of a scene made by DragScene or of the drag scene files.
inline Vantry::Pretend::PtdGameController* DragGameController(HeadlessWorld& world) {
    Vantry::Platform::Node* n = world.GetStage().Find("Scene/Game");
    return n != nullptr ? n->GetBehaviour<Vantry::Pretend::PtdGameController>() : nullptr;
}

template <class T>
T* ComponentOf(HeadlessWorld& world, const char* objectId) {
    Vantry::Pretend::PtdGameController* gc = DragGameController(world);
    Vantry::Pretend::PtdObject* obj = gc != nullptr ? gc->GetObjectById(objectId) : nullptr;
    if (obj == nullptr) {
        return nullptr;
    }
    for (Vantry::Pretend::IComponent* c : obj->ComponentSystem().Components()) {
        if (auto* t = dynamic_cast<T*>(c)) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace Scour::Testing
