#pragma once

#include "pretend/PtdIdleController.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Re-sorts the drawing order of released objects inside the layer group. No layerable kind exists yet, so
// it keeps no component and the drawing order stays as the scene placed it.
class PtdLayerController : public PtdIdleController {
public:
    explicit PtdLayerController(Platform::Node* layerGroup) : m_layerGroup(layerGroup) {}

    Platform::Node* LayerGroup() const { return m_layerGroup; }

private:
    Platform::Node* m_layerGroup;
};

}  // namespace Vantry::Pretend
