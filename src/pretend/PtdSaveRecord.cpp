#include "pretend/PtdSaveRecord.h"

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/Log.h"

namespace Vantry::Pretend {

void PtdSaveRecord::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::VantryEngine* engine = sceneStarter.Engine();
    m_persister = engine != nullptr ? engine->GetSystem<Core::GamePersisters>() : nullptr;
    if (m_persister == nullptr) {
        Platform::Log::Error("save record found no persister system: nothing will be saved");
    }
}

bool PtdSaveRecord::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_shouldSaveEvs || !m_shouldSaveEvs->Matches(ev, scope, false)) {
        return false;
    }
    if (m_persister != nullptr) {
        // The room as it is once this event has had all its answers, written first as when the game is left:
        // should this be the last save before a power cut, it keeps what was done, on a first visit too.
        SaveAfterDelivery(*m_persister);
    }
    return true;
}

}  // namespace Vantry::Pretend
