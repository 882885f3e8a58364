/*
 * Fetches the cleaning persister in InitComponent and, when the game starts, broadcasts the stored
 * room name as an event that other components can match.
 */
#include "game/ScourTrackCleanedScene.h"

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "game/ScourPersister.h"
#include "platform/Node.h"

namespace Ostrel::Cleaning {

void ScourTrackCleanedScene::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                           Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    auto* persisters = engine != nullptr ? engine->GetSystem<Vantry::Core::GamePersisters>() : nullptr;
    m_scourPersister = persisters != nullptr ? persisters->GetPersister<ScourPersister>() : nullptr;
}

void ScourTrackCleanedScene::OnStartGame() {
    // Without a persister the name is empty, and the event still goes out as the bare prefix. A
    // stored name of "Kitchen" gives "ev_Kitchen".
    const std::string last = m_scourPersister != nullptr ? m_scourPersister->LastCleaned() : std::string();
    BroadcastEvent(Vantry::Pretend::BaseSenderEv(GetNode().Name(), kEventPrefix + last));
}

}  // namespace Ostrel::Cleaning
