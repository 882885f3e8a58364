/*
 * Passes matching events on to the promotion system, which InitComponent looks up in the engine
 * once and OnReceiveEvent then asks for the popup.
 */
#include "crosspromo/PtdShowCrossPromoPopUp.h"

#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoManager.h"

namespace CrossPromo {

void PtdShowCrossPromoPopUp::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                           Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    m_system = engine != nullptr ? engine->GetSystem<CrossPromoManager>() : nullptr;
}

bool PtdShowCrossPromoPopUp::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                            Vantry::Pretend::EventScope scope) {
    // The base class gets the event first, so IsActive is read after anything the event changes
    // there.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const auto& pattern : m_shouldShowPopUp) {
        if (pattern.Matches(ev, scope, false)) {
            if (m_system != nullptr) {
                m_system->ShowPopup(0, true);
            }
            // The first match ends the search, so one event asks for the popup at most once. It
            // counts as handled even when there is no system to ask.
            return true;
        }
    }
    return false;
}

}  // namespace CrossPromo
