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
        m_persister->SaveAll();
    }
    return true;
}

}  // namespace Vantry::Pretend
