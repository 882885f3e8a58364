/*
 * Compares stored counts with the entries' thresholds and broadcasts the done event where the
 * threshold is reached. A non-repeatable entry also leaves a mark under its record id in the
 * processed store, and a mark found there keeps it quiet.
 */
#include "pretend/PtdTrackNumber.h"

#include "pretend/PtdPersister.h"
#include "pretend/RecordStores.h"

namespace Vantry::Pretend {

void PtdTrackNumber::Track() {
    if (m_persister == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_trackEvs.size(); ++i) {
        // Copied because the broadcast may lead back to this component while the entry is still in
        // use.
        const TrackNumberEv entry = m_trackEvs[i];
        int count = 0;
        if (!RecordStores::Choose(*m_persister, entry.m_isTemporary).TryGetInt(entry.m_recordId, count)) {
            continue;
        }
        if (count < entry.m_threshold) {
            continue;
        }
        if (entry.m_isRepeatable) {
            BroadcastEvent(entry.m_onDoneEv);
            continue;
        }
        SaveObjectData& processed = m_persister->GetProcessedRecord();
        int seen = 0;
        if (processed.TryGetInt(entry.m_recordId, seen)) {
            continue;
        }
        // Marked before the broadcast, so a nested Track set off by the event finds the mark and
        // does not fire again.
        processed.InsertPair(KVData(entry.m_recordId, count));
        BroadcastEvent(entry.m_onDoneEv);
    }
}

}  // namespace Vantry::Pretend
