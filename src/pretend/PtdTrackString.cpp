/*
 * Replays stored strings as events: the value found for a record is broadcast, and a missing
 * record yields the entry's not-found event instead. Track is reached through the base class and
 * through the trigger patterns checked here, and both paths need the persister found at
 * initialisation.
 */
#include "pretend/PtdTrackString.h"

#include "pretend/PtdPersister.h"
#include "pretend/RecordStores.h"

namespace Vantry::Pretend {

bool PtdTrackString::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdTrackerBase::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const BaseReceiverEv& pattern : m_trackTriggerEv) {
        // The first match ends the loop, so an event that fits several trigger patterns tracks
        // once here.
        if (pattern.Matches(ev, scope, false)) {
            Track();
            return true;
        }
    }
    return false;
}

void PtdTrackString::Track() {
    if (m_persister == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_trackEvs.size(); ++i) {
        const TrackerEv entry = m_trackEvs[i];
        std::string value;
        if (RecordStores::Choose(*m_persister, entry.m_isTemporary).TryGetString(entry.m_recordId, value)) {
            BroadcastEvent(BaseSenderEv(std::string(), value));
        } else {
            BroadcastEvent(entry.m_onNotFoundEv);
        }
    }
}

}  // namespace Vantry::Pretend
