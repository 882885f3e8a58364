#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"

namespace Vantry::Platform {
class Node;
class Sprite;
}  // namespace Vantry::Platform
namespace Vantry::Pretend {
class PtdTappable;
}

namespace Ostrel::Cleaning {

// Shows the picture of the state that its object's tappable stands at: one sprite per entry of the tap
// cycle. It reads the index every frame, so a cycle restored from the save shows at once.
class ScourStateSprite : public Vantry::Pretend::PtdComponentBase,
                         public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ScourStateSprite)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_sprites", m_sprites);
        v.Field("m_target", m_target);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    std::vector<const Vantry::Platform::Sprite*> m_sprites;
    // The node whose image changes; its own node when not set.
    Vantry::Platform::Node* m_target = nullptr;

private:
    Vantry::Pretend::PtdTappable* m_tappable = nullptr;
};

}  // namespace Ostrel::Cleaning
