#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdParticleController;

// Fires one of the scene-wide particle effects at a place of its object, with a sound.
class PtdShowGameParticle : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdShowGameParticle)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onShowGameParticleEvs", m_onShowGameParticleEvs);
        v.Field("m_particleArea", m_particleArea);
        v.Field("m_particleSfx", m_particleSfx);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // The first scene-wide controller that can play now: switched on, with particles, not playing.
    PtdParticleController* FindFreeController() const;

    std::vector<BaseReceiverEv> m_onShowGameParticleEvs;
    Platform::Node* m_particleArea = nullptr;
    std::string m_particleSfx;

private:
    Audio::SfxManager* m_sfxManager = nullptr;
    // A freed area falls back to this component's own node.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
