/*
 * Keeps one listener list per event kind, with at most one entry per key in each list.
 */
#include "platform/PointerEventTrigger.h"

#include <algorithm>

namespace Vantry::Platform {

void PointerEventTrigger::AddListener(PointerEventKind kind, const void* key, Callback callback) {
    auto& list = m_entries[Index(kind)];
    // The replacement goes to the end, so re-adding a key also moves it last in call order.
    std::erase_if(list, [&](const Listener& l) { return l.key == key; });
    list.push_back({key, std::move(callback)});
}

bool PointerEventTrigger::RemoveListener(PointerEventKind kind, const void* key) {
    return std::erase_if(m_entries[Index(kind)], [&](const Listener& l) { return l.key == key; }) > 0;
}

void PointerEventTrigger::RemoveAll(const void* key) {
    for (auto& list : m_entries) {
        std::erase_if(list, [&](const Listener& l) { return l.key == key; });
    }
}

void PointerEventTrigger::Invoke(PointerEventKind kind, const PointerEventData& data) {
    // A listener may add or remove listeners while it runs.
    const std::vector<Listener> snapshot = m_entries[Index(kind)];
    // A listener removed during this loop still gets this event; one added waits for the next.
    for (const auto& l : snapshot) {
        l.callback(data);
    }
}

}  // namespace Vantry::Platform
