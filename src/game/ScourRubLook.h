#pragma once

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"

namespace Vantry::Platform {
class Node;
}
namespace Vantry::Pretend {
class PtdDragCounterReceiver;
}

namespace Ostrel::Cleaning {

// Shows how much of a spot is left: its picture fades a step with every rub its object's drag counter
// receiver has had and is gone when the spot is clean. It follows the count every frame, so rubs
// restored from the save show at once.
class ScourRubLook : public Vantry::Pretend::PtdComponentBase, public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ScourRubLook)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_target", m_target);
        v.Field("m_fadeTime", m_fadeTime);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void OnStartGame() override;
    void UpdateComponent(float dt) override;

    // The node whose picture fades; its own node when not set.
    Vantry::Platform::Node* m_target = nullptr;
    // Seconds a step of fading takes.
    float m_fadeTime = 0.3f;

private:
    float Wanted() const;

    Vantry::Pretend::PtdDragCounterReceiver* m_spot = nullptr;
    float m_full = 1.0f;
};

}  // namespace Ostrel::Cleaning
