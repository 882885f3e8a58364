/*
 * Connects the painting tools in use with the canvases below them. BeginInteraction lists an
 * object's drawer, ProcessInteraction takes it off again, and RetainComponent collects the
 * canvases. Each update tests every listed drawer's tip against every canvas and paints where they
 * overlap. Both lists hold plain pointers, which Forget removes when their nodes are freed.
 */
#include "pretend/effects/PtdDrawingController.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/ControllerLists.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdDrawer.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

void PtdDrawingController::ListenTo(const Platform::Node& node) {
    // One listener serves both lists; the first drawer or canvas that is on a stage starts it.
    if (!m_freed.IsListening() && node.GetStage() != nullptr) {
        m_freed.Listen(*node.GetStage(), [this](const Platform::Node& n) { Forget(n); });
    }
}

void PtdDrawingController::BeginInteraction(PtdObject& obj) {
    auto* drawer = obj.ComponentSystem().GetComponent<PtdDrawer>();
    if (drawer == nullptr) {
        return;
    }
    ListenTo(drawer->GetNode());
    ControllerLists::AddOnce(m_drawers, drawer);
}

void PtdDrawingController::ProcessInteraction(PtdObject& obj) {
    // Drawers are found by owner, so an object that has none listed changes nothing.
    std::erase_if(m_drawers, [&obj](const PtdDrawer* d) { return d->Owner() == &obj; });
}

void PtdDrawingController::RetainComponent(IComponent& comp) {
    if (auto* canvas = dynamic_cast<PtdCanvas*>(&comp)) {
        ListenTo(canvas->GetNode());
        ControllerLists::AddOnce(m_canvases, canvas);
    }
}

void PtdDrawingController::UpdateController(float /*dt*/) {
    for (const PtdDrawer* drawer : m_drawers) {
        if (drawer->m_drawArea == nullptr) {
            continue;
        }
        // Both rectangles relative to the root: world rectangles would mix scaled positions with unscaled
        // sizes as soon as the screen scales the root.
        const Platform::Rect tip = RectTransformExtensions::RectAgainstRoot(*drawer->m_drawArea);
        // The overlap test works relative to the root, but Draw expects a world position.
        const Platform::Vector2 pos = drawer->m_drawArea->Rect().WorldPosition();
        for (PtdCanvas* canvas : m_canvases) {
            const Platform::Node* area = canvas->m_canvasArea;
            // The area is null once its node has been freed, and a hidden area takes no paint.
            // Where canvases overlap, the tip paints on each of them.
            if (area != nullptr && area->IsActiveInHierarchy() &&
                RectExt::Intersects(tip, RectTransformExtensions::RectAgainstRoot(*area))) {
                canvas->Draw(pos, drawer->m_color);
            }
        }
    }
}

void PtdDrawingController::Forget(const Platform::Node& node) {
    std::erase_if(m_canvases, [&node](const PtdCanvas* c) { return &c->GetNode() == &node; });
    std::erase_if(m_drawers, [&node](const PtdDrawer* d) { return &d->GetNode() == &node; });
}

}  // namespace Vantry::Pretend
