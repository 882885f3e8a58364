#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Vantry::UI {

// A multicast listener list: invoking it calls every listener in the order they were added.
template <class... Args>
class CListeners {
public:
    using Callback = std::function<void(Args...)>;

    // `owner` marks the listener so that `RemoveOwnedBy` can take it out again when its owner goes.
    void Add(Callback callback, const void* owner = nullptr) {
        if (callback) {
            m_callbacks.push_back({std::move(callback), owner});
        }
    }
    void RemoveOwnedBy(const void* owner) {
        if (owner != nullptr) {
            std::erase_if(m_callbacks, [owner](const Entry& e) { return e.owner == owner; });
        }
    }
    CListeners& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    bool IsEmpty() const { return m_callbacks.empty(); }
    size_t Count() const { return m_callbacks.size(); }
    void Clear() { m_callbacks.clear(); }

    // Listeners added while the list runs wait for the next invocation.
    void Invoke(Args... args) const {
        const size_t n = m_callbacks.size();
        for (size_t i = 0; i < n && i < m_callbacks.size(); ++i) {
            auto callback = m_callbacks[i].callback;
            callback(args...);
        }
    }

private:
    struct Entry {
        Callback callback;
        const void* owner;
    };
    std::vector<Entry> m_callbacks;
};

}  // namespace Vantry::UI
