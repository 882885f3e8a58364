#pragma once

#include <memory>

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/spatial/CAlligner.h"
#include "pretend/spatial/CChildWatch.h"

namespace Vantry::Pretend {

// Keeps the child nodes of its node in a centred row, ordered by where they stand, and rebuilds the row
// whenever a child comes or goes.
class PtdAllignable : public PtdComponentBase, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdAllignable)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_duration", m_duration);
        v.Field("m_spacing", m_spacing);
    }

    // Lets go of children that are freed.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A frame in which the children changed only rebuilds the row; nothing moves in it.
    void UpdateComponent(float dt) override;

    const CAlligner* Arranger() const { return m_arranger.get(); }

    // Seconds.
    float m_duration = 0.1f;
    float m_spacing = 10.0f;

private:
    std::unique_ptr<CAlligner> m_arranger;
    CChildWatch m_children;
};

}  // namespace Vantry::Pretend
