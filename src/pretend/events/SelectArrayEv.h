#pragma once

#include <string>
#include <vector>

#include "pretend/events/LogicEvents.h"

namespace Vantry::Pretend {

// A selector over a list of ids, stepped by events.
class SelectArrayEv {
public:
    // At the first matching pattern, steps the selection by its delta (held within the ids) and returns
    // true. Never matches while there are no ids.
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope = false);
    // Selects the last id equal to `key` (case ignored); keeps the selection when there is none.
    void SetSelected(const std::string& key);
    // The selected id, or "" when there are no ids.
    std::string GetSelected() const;
    int Index() const { return m_idx; }

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_selectEvs", m_selectEvs);
        v.Field("m_ids", m_ids);
    }

    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;

private:
    int m_idx = 0;
};

}  // namespace Vantry::Pretend
