#pragma once

#include <string>

#include "platform/BehaviourRegistry.h"
#include "pretend/effects/EffectBehaviours.h"
#include "pretend/input/DragTestScene.h"
#include "tween/TweenBehaviours.h"

namespace Scour::Testing {

// A pretend-play scene whose root canvas is scaled to the screen from 1280 x 800: a child of "Scene/Main"
// at anchored position (x, y) is at screen position (w/2 + s*x, h/2 + s*y) with s the screen's scale.
inline std::string ScaledScene(const std::string& mainChildren,
                               const std::string& engineNode = kDragEngineNode) {
    return std::string(R"({"nodes": [)") + engineNode + R"(,
  {"name": "Scene", "scaler": {"referenceResolution": [1280, 800], "matchMode": 0, "match": 0.5},
   "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Game"]}],
   "children": [
     {"name": "Game", "behaviours": [{"type": "PtdGameController", "m_screenId": "effects",
       "m_mainScreen": "Scene/Main", "m_objectRoot": "Scene/Main"}]},
     {"name": "Main", "rect": {"size": [1280, 800]}, "children": [)" +
           mainChildren + "]}]}]}";
}

inline void RegisterEffectTestBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    RegisterDragTestBehaviours(registry);
    Vantry::Tween::RegisterTweenBehaviours(registry);
    Vantry::Pretend::RegisterEffectBehaviours(registry);
}

}  // namespace Scour::Testing
