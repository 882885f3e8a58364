#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/PointerEventData.h"

namespace Vantry::Platform {

// The pointer-event dispatcher of one node: listeners per event kind. A node is a target for a kind only
// while it has at least one listener for it.
class PointerEventTrigger {
public:
    using Callback = std::function<void(const PointerEventData&)>;

    // `key` identifies the listener: adding the same key to a kind again replaces it instead of adding twice.
    void AddListener(PointerEventKind kind, const void* key, Callback callback);
    bool RemoveListener(PointerEventKind kind, const void* key);
    void RemoveAll(const void* key);
    bool HasListeners(PointerEventKind kind) const { return !m_entries[Index(kind)].empty(); }
    size_t ListenerCount(PointerEventKind kind) const { return m_entries[Index(kind)].size(); }
    // Calls every listener of the kind, in the order they were added.
    void Invoke(PointerEventKind kind, const PointerEventData& data);

private:
    struct Listener {
        const void* key;
        Callback callback;
    };
    static size_t Index(PointerEventKind kind) { return static_cast<size_t>(kind); }
    std::array<std::vector<Listener>, kPointerEventKindCount> m_entries;
};

}  // namespace Vantry::Platform
