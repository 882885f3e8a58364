/*
 * Answers a matching event by placing a free particle controller of the owner at this component's
 * area and starting it, with an optional sound. InitComponent must run first, as it fetches the
 * sound manager and begins watching for freed nodes. OnStartGame then fills in a missing area, and
 * OnReceiveEvent relies on both and on FindFreeController.
 */
#include "pretend/effects/PtdShowGameParticle.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticleController.h"

namespace Vantry::Pretend {

void PtdShowGameParticle::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    if (GetNode().GetStage() != nullptr) {
        // m_particleArea is a raw pointer to a node that may be freed before this component, so it
        // is cleared here before it can dangle. Without a stage nothing is watched.
        m_freed.Listen(*GetNode().GetStage(), [this](const Platform::Node& n) {
            if (&n == m_particleArea) {
                m_particleArea = nullptr;
            }
        });
    }
}

void PtdShowGameParticle::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (m_particleArea == nullptr) {
        m_particleArea = &GetNode();
    }
}

PtdParticleController* PtdShowGameParticle::FindFreeController() const {
    if (Owner() == nullptr) {
        return nullptr;
    }
    // A controller that is switched off or has no particles would take the start and never finish it.
    for (PtdParticleController* controller : Owner()->Particles()) {
        if (controller != nullptr && controller->IsActive() && !controller->GetParticles().empty() &&
            !controller->IsAnimated()) {
            return controller;
        }
    }
    return nullptr;
}

bool PtdShowGameParticle::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const BaseReceiverEv& pattern : m_onShowGameParticleEvs) {
        if (!pattern.Matches(ev, scope, false)) {
            continue;
        }
        PtdParticleController* controller = FindFreeController();
        // With all controllers busy the event still counts as handled: no effect, no sound, and
        // later patterns are not tried.
        if (controller == nullptr) {
            return true;
        }
        // The particles are the controller's children: moving its node moves the whole effect.
        const Platform::Node* area = m_particleArea != nullptr ? m_particleArea : &GetNode();
        // The node is moved before the start, so the effect does not begin where it last played.
        controller->GetNode().Rect().SetWorldPosition(area->Rect().WorldPosition());
        controller->OnParticleStart();
        if (m_sfxManager != nullptr && !m_particleSfx.empty()) {
            m_sfxManager->PlaySound(m_particleSfx, 1, 0.0f, false);
        }
        return true;
    }
    return false;
}

}  // namespace Vantry::Pretend
