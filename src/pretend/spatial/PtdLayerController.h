#pragma once

#include <vector>

#include "pretend/IComponentController.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class ILayerable;

// Keeps the free objects (those without a parent object) in one layer group, drawn by the height of their
// foot line: lower stands in front. The order is made at the start and again each time a released object
// has come to rest.
class PtdLayerController : public IComponentController {
public:
    explicit PtdLayerController(Platform::Node* layerGroup);
    ~PtdLayerController() override;

    void BeginInteraction(PtdObject& obj) override;
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    // Waits for the component's object to be free of action, replacing any component still waiting.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    // Moves every free object into the layer group as the scene (or its saved state) placed it, and sorts.
    void OnStartGame() override;
    void OnExitGame() override;
    void OnNodeFreed(const Platform::Node& node) override;

    // Moves the object into the layer group where it is on the screen, then sorts.
    void Sort(ILayerable& layerable);
    void SortExisting();

    Platform::Node* LayerGroup() const { return m_layerGroup; }
    // In the order of the last sort.
    const std::vector<ILayerable*>& Layerables() const { return m_layerables; }
    IComponent* ProcessedComponent() const { return m_processedComponent; }
    // How many times the order has been made.
    int SortCount() const { return m_sortCount; }

private:
    Platform::Node* m_layerGroup;
    std::vector<ILayerable*> m_layerables;
    IComponent* m_processedComponent = nullptr;
    int m_sortCount = 0;
};

}  // namespace Vantry::Pretend
