#pragma once

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"

namespace Ostrel::Cleaning {

// Turns its node with another node every frame: a shadow or a reflection that tilts with its object.
class PtdRotationMimic : public Vantry::Pretend::PtdComponentActive,
                         public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdRotationMimic)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_mimicTarget", m_mimicTarget);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void OnStartGame() override {}
    void UpdateComponent(float dt) override;
    // Once more after the scene's own update: a shadow that comes before its object in the tree (drawn
    // behind it) would otherwise show the rotation of the frame before.
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    Vantry::Platform::Node* m_mimicTarget = nullptr;
};

}  // namespace Ostrel::Cleaning
