#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Vantry::UI {

// A multicast listener list: invoking it calls every listener in the order they were added.
template <class... Args>
class CListeners {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) {
        if (callback) {
            m_callbacks.push_back(std::move(callback));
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
            auto callback = m_callbacks[i];
            callback(args...);
        }
    }

private:
    std::vector<Callback> m_callbacks;
};

}  // namespace Vantry::UI
