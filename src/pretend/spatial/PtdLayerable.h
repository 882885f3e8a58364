#pragma once

#include "platform/Fields.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/spatial/ILayerable.h"

namespace Vantry::Pretend {

// Takes part in the drawing order by the foot line of its area: lower on the screen is drawn in front.
class PtdLayerable : public PtdComponentBase, public ILayerable {
public:
    VANTRY_BEHAVIOUR(PtdLayerable)

    void Fields(Platform::FieldVisitor& v) override { v.Field("m_layerableArea", m_layerableArea); }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    Platform::Node* LayerArea() const override { return m_layerArea; }
    // The owner's height less half the area's height; without an area, the owner's own height.
    float Pivot() const override;
    void SortLayer() override;
    void ForgetArea(const Platform::Node& node) override {
        if (m_layerArea == &node) {
            m_layerArea = nullptr;
        }
        if (m_layerableArea == &node) {
            m_layerableArea = nullptr;
        }
    }

    Platform::Node* m_layerableArea = nullptr;

private:
    Platform::Node* m_layerArea = nullptr;
};

}  // namespace Vantry::Pretend
