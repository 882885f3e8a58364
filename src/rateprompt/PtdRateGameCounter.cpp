/*
 * Passes matching events on to the RateGameManager as counts and broadcasts m_onExceedMaxEv when
 * the manager reports the counter exceeded. InitComponent looks the manager up once, and
 * OnReceiveEvent uses the kept pointer.
 */
#include "rateprompt/PtdRateGameCounter.h"

#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "rateprompt/RateGameManager.h"

namespace RateGameSystem {

void PtdRateGameCounter::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                       Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    m_system = engine != nullptr ? engine->GetSystem<RateGameManager>() : nullptr;
}

bool PtdRateGameCounter::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                        Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const auto& pattern : m_onAddCount) {
        if (!pattern.Matches(ev, scope, false)) {
            continue;
        }
        if (m_system != nullptr) {
            m_system->AddCount();
            // Asked after adding, so the play that takes the counter over its limit announces it
            // itself.
            if (m_system->IsExceedCounter()) {
                BroadcastEvent(m_onExceedMaxEv);
            }
        }
        // The first match ends the search: an event that fits two patterns still counts once.
        return true;
    }
    return false;
}

}  // namespace RateGameSystem
