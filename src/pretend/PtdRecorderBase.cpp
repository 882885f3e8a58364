/*
 * Matches incoming events against the record entries, hands each id of a matching entry to the
 * subclass's Record, then broadcasts that entry's recorded event. The writes come before the
 * broadcast, so a listener that reads the store finds the new values. InitComponent has to run
 * first, since without a persister nothing is recorded.
 */
#include "pretend/PtdRecorderBase.h"

#include "pretend/RecordStores.h"

namespace Vantry::Pretend {

void PtdRecorderBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = RecordStores::FindPersister(sceneStarter, "recorder");
}

bool PtdRecorderBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base sees the event before IsActive is read, so any change it makes to the active state
    // already counts for this event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || m_persister == nullptr) {
        return false;
    }
    // Index loop: an answer to the recorded event may reach this component again.
    for (size_t i = 0; i < m_recordEvs.size(); ++i) {
        const RecordEv& entry = m_recordEvs[i];
        if (!entry.Matches(ev, scope, false)) {
            continue;
        }
        SaveObjectData& store = RecordStores::Choose(*m_persister, entry.m_isTemporary);
        for (const std::string& id : entry.m_recordIds) {
            Record(id, store, ev);
        }
        if (!entry.m_recordIds.empty()) {
            const BaseSenderEv recorded = entry.m_onRecordedEv;
            BroadcastEvent(recorded);
        }
    }
    return false;
}

}  // namespace Vantry::Pretend
