/*
 * Keeps a running count that events change, writes it to the owner's data and reports it by
 * events. Delta patterns are tried before maximum patterns and the first match ends the search, so
 * one event changes either the count or the maximum.
 */
#include "pretend/logic/PtdCounter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"

namespace Vantry::Pretend {

bool PtdCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const CounterDeltaEv& pattern : m_deltaEvs) {
        if (pattern.Matches(ev, scope, false)) {
            Count(pattern.m_resetFirst, pattern.m_delta);
            return true;
        }
    }
    for (const CounterMaxEv& pattern : m_maxEvs) {
        if (pattern.Matches(ev, scope, false)) {
            // The new maximum is not compared with the count here; the next delta does that.
            m_maxCounter = pattern.m_max;
            return true;
        }
    }
    return false;
}

void PtdCounter::OnLoaded() {
    PtdComponentActive::OnLoaded();
    int saved = 0;
    if (Owner() != nullptr && Owner()->ObjectData().TryGetInt(SaveKeys::Counter + ComponentId(), saved)) {
        m_cur = saved;
    }
}

void PtdCounter::Count(bool resetFirst, std::int32_t delta) {
    // Summed wide and held at the ends of the range: a count never wraps round to the other end.
    const std::int64_t sum = static_cast<std::int64_t>(resetFirst ? 0 : m_cur) + delta;
    // At 2147483640 a delta of 10 sums to 2147483650 and is stored as 2147483647.
    m_cur = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    // Kept apart: an answer to the events below may count again.
    const std::int32_t count = m_cur;
    if (Owner() != nullptr) {
        // Stored before the events, so that a save made in answer to one holds the new count.
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::Counter + ComponentId(), count));
    }
    if (m_hasMaxEv && count >= m_maxCounter) {
        BroadcastEvent(BaseSenderEv(m_onExceedMaxEv));
    }
    if (m_hasReachZeroEv && count == 0) {
        BroadcastEvent(BaseSenderEv(m_onReachZeroEv));
    }
    if (m_hasCountEv) {
        // An event id of "n_" and a count of 4 send "n_4".
        BroadcastEvent(
            BaseSenderEv(m_onCountedEv.m_senderId, m_onCountedEv.m_eventId + std::to_string(count)));
    }
}

}  // namespace Vantry::Pretend
