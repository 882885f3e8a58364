/*
 * Asks the RateGameManager to show the rate prompt when an event matches one of the patterns. The
 * manager is fetched in InitComponent and may be absent.
 */
#include "rateprompt/PtdShowRateGame.h"

#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "rateprompt/RateGameManager.h"

namespace RateGameSystem {

void PtdShowRateGame::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                    Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    m_system = engine != nullptr ? engine->GetSystem<RateGameManager>() : nullptr;
}

bool PtdShowRateGame::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                     Vantry::Pretend::EventScope scope) {
    // The base class gets the event first, so IsActive is read after it has dealt with it.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const auto& pattern : m_shouldShowRateGame) {
        if (pattern.Matches(ev, scope, false)) {
            if (m_system != nullptr) {
                m_system->Show(m_isCheckCounter);
            }
            // A match returns true even without a manager, and later patterns are not tried, so
            // one event calls Show at most once.
            return true;
        }
    }
    return false;
}

}  // namespace RateGameSystem
