/*
 * Finds the persister at initialisation and calls the subclass's Track when an active component
 * receives a matching event. The persister may still be null afterwards, so an override of Track
 * has to test it before use.
 */
#include "pretend/PtdTrackerBase.h"

#include "pretend/RecordStores.h"

namespace Vantry::Pretend {

void PtdTrackerBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = RecordStores::FindPersister(sceneStarter, "tracker");
}

bool PtdTrackerBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const BaseReceiverEv& pattern : m_shouldTrackEvs) {
        // Returning on the first match keeps overlapping patterns from tracking the same event
        // repeatedly.
        if (pattern.Matches(ev, scope, false)) {
            Track();
            return true;
        }
    }
    return false;
}

}  // namespace Vantry::Pretend
