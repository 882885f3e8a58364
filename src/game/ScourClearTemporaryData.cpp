/*
 * Looks up the pretend-play persister once at initialisation and clears its temporary store when
 * an event matches a listed pattern. If the engine, its persisters or this one persister is
 * absent, the pointer is null and a match clears nothing.
 */
#include "game/ScourClearTemporaryData.h"

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "pretend/PtdPersister.h"

namespace Ostrel::Cleaning {

void ScourClearTemporaryData::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                            Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    auto* persisters = engine != nullptr ? engine->GetSystem<Vantry::Core::GamePersisters>() : nullptr;
    m_ptdPersister =
        persisters != nullptr ? persisters->GetPersister<Vantry::Pretend::PtdPersister>() : nullptr;
}

bool ScourClearTemporaryData::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                             Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    for (const auto& pattern : m_clearTemporaryEvs) {
        if (pattern.Matches(ev, scope)) {
            if (m_ptdPersister != nullptr) {
                m_ptdPersister->GetTemp().Clear();
            }
            // Reports the match even when there was no store to clear. Leaving at the first match
            // also means one event clears once, however many patterns fit it.
            return true;
        }
    }
    return false;
}

}  // namespace Ostrel::Cleaning
