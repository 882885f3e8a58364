#pragma once

#include "pretend/IComponentController.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Re-sorts the drawing order of released objects inside the layer group. No layerable kind exists yet, so
// it keeps no component and the drawing order stays as the scene placed it.
class PtdLayerController : public IComponentController {
public:
    explicit PtdLayerController(Platform::Node* layerGroup) : m_layerGroup(layerGroup) {}

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& /*comp*/) override {}
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float /*dt*/) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}

    Platform::Node* LayerGroup() const { return m_layerGroup; }

private:
    Platform::Node* m_layerGroup;
};

}  // namespace Vantry::Pretend
