#pragma once

#include "platform/Color.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentBase.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// A painting tool: while its object is dragged, the drawing controller leaves dabs of its colour on every
// canvas its tip crosses.
class PtdDrawer : public PtdComponentBase {
public:
    VANTRY_BEHAVIOUR(PtdDrawer)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_drawArea", m_drawArea);
        v.Field("m_color", m_color);
    }

    // Lets go of the tip when its node is freed.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // The tool's tip.
    Platform::Node* m_drawArea = nullptr;
    Platform::Color m_color;

private:
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
