/*
 * Keeps one index into a list of ids: a matching event steps it, a key sets it, and reading turns
 * it back into an id.
 */
#include "pretend/events/SelectArrayEv.h"

#include <algorithm>
#include <cstdint>

#include "pretend/StringExt.h"

namespace Vantry::Pretend {

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    if (m_ids.empty()) {
        return false;
    }
    for (const SelectableEv& sel : m_selectEvs) {
        if (sel.Matches(ev, scope, ignoreScope)) {
            // Summed wide so that a huge delta cannot overflow before the clamp.
            const std::int64_t next = static_cast<std::int64_t>(m_idx) + sel.m_delta;
            const auto last = static_cast<std::int64_t>(m_ids.size()) - 1;
            // Stops at both ends without wrapping: with three ids, index 2 and delta 5 give 7,
            // held at 2.
            m_idx = static_cast<int>(std::clamp<std::int64_t>(next, 0, last));
            return true;
        }
    }
    return false;
}

void SelectArrayEv::SetSelected(const std::string& key) {
    // Walks backwards, so the last of duplicate ids wins; an empty list skips the loop.
    for (size_t i = m_ids.size(); i-- > 0;) {
        if (StringExt::IsEqual(m_ids[i], key)) {
            m_idx = static_cast<int>(i);
            return;
        }
    }
}

std::string SelectArrayEv::GetSelected() const {
    if (m_idx < 0 || static_cast<size_t>(m_idx) >= m_ids.size()) {
        return "";
    }
    return m_ids[static_cast<size_t>(m_idx)];
}

}  // namespace Vantry::Pretend
