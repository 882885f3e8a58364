#pragma once

#include <vector>

#include "platform/FreeListener.h"
#include "pretend/IComponentController.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdCanvas;
class PtdDrawer;

// Paints with the drawing tools of the objects being dragged: every frame each tool leaves a dab on every
// canvas its tip overlaps. Each finger drags its own object, so several tools may paint at once, and
// releasing one object puts away only its own tool.
class PtdDrawingController : public IComponentController {
public:
    PtdDrawingController() = default;

    void BeginInteraction(PtdObject& obj) override;
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

    const std::vector<PtdCanvas*>& Canvases() const { return m_canvases; }
    // The tools of the objects being dragged, in the order their drags began.
    const std::vector<PtdDrawer*>& Drawers() const { return m_drawers; }

private:
    void ListenTo(const Platform::Node& node);
    void Forget(const Platform::Node& node);

    std::vector<PtdCanvas*> m_canvases;
    std::vector<PtdDrawer*> m_drawers;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
