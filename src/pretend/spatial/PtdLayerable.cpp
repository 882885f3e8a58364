/*
 * Gives the layer controller its sort key, Pivot, and the step that brings the owner's node to the
 * front, SortLayer. InitComponent picks the area that Pivot measures, so it has to run before the
 * first sort.
 */
#include "pretend/spatial/PtdLayerable.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

void PtdLayerable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_layerArea = m_layerableArea;
    if (m_layerArea == nullptr && Owner() != nullptr) {
        Platform::Log::Info("layerable of " + Owner()->ObjectId() + " has no area: its own node is used");
        m_layerArea = &Owner()->GetNode();
    }
}

float PtdLayerable::Pivot() const {
    if (Owner() == nullptr) {
        return 0.0f;
    }
    const float y = Owner()->RootTransform().AnchoredPosition().y;
    // An owner at y 100 with an area 60 high has its foot line at 100 - 30 = 70.
    return m_layerArea != nullptr ? y - m_layerArea->Rect().Size().y / 2.0f : y;
}

void PtdLayerable::SortLayer() {
    if (Owner() != nullptr) {
        Owner()->GetNode().SetAsLastSibling();
    }
}

}  // namespace Vantry::Pretend
