/*
 * Waits for one configured event, then stores the room's name in the cleaning persister and asks
 * for a save. InitComponent looks up both persisters once, and OnReceiveEvent works with the kept
 * pointers, so it has no effect on the saves before that. Either pointer may be null, and each is
 * tested by itself.
 */
#include "game/ScourRecordCleanedScene.h"

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "game/ScourPersister.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace Ostrel::Cleaning {

void ScourRecordCleanedScene::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                            Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    m_persister = engine != nullptr ? engine->GetSystem<Vantry::Core::GamePersisters>() : nullptr;
    m_scourPersister = m_persister != nullptr ? m_persister->GetPersister<ScourPersister>() : nullptr;
    if (m_scourPersister == nullptr) {
        Vantry::Platform::Log::Error("scour record cleaned scene on " + GetNode().Name() +
                                     " found no cleaning persister: the room is not recorded");
    }
}

bool ScourRecordCleanedScene::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                             Vantry::Pretend::EventScope scope) {
    // The base class gets the event before the tests below, so its own handling also runs while
    // this component is inactive or the event does not match.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_shouldSaveEvs.has_value() || !m_shouldSaveEvs->Matches(ev, scope)) {
        return false;
    }
    // The name goes in before the save is asked for, so the saved data holds it.
    if (m_scourPersister != nullptr) {
        m_scourPersister->SetLastCleaned(m_sceneName);
    }
    if (m_persister != nullptr) {
        // With the room as it is once this event has had all its answers: a room recorded clean is found
        // clean, and counted, after a power cut.
        SaveAfterDelivery(*m_persister);
    }
    // True means that the event matched, even when no persister was there to take the name.
    return true;
}

}  // namespace Ostrel::Cleaning
