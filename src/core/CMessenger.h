#pragma once

#include <algorithm>
#include <vector>

#include "core/IObserver.h"

namespace Vantry::Core {

// A set of observers to which typed messages are broadcast.
class CMessenger {
public:
    // Adds the observer unless it is already there.
    void AddObserver(IObserver<>& observer);
    // True when the observer was there and has been removed.
    bool RemoveObserver(IObserver<>& observer);
    void Clear() { m_observers.clear(); }
    size_t Count() const { return m_observers.size(); }
    bool Contains(const IObserver<>& observer) const;

    // Calls every observer that implements IObserver<T>. Works on a snapshot, so observers may leave (or
    // others be removed) during the broadcast; one removed before its turn is not called.
    template <class T>
    void BroadcastMessage(const T& msg) {
        const std::vector<IObserver<>*> snapshot = m_observers;
        for (IObserver<>* o : snapshot) {
            if (!Contains(*o)) {
                continue;
            }
            if (auto* typed = dynamic_cast<IObserver<T>*>(o)) {
                typed->ReceiveMessage(msg);
            }
        }
    }

private:
    std::vector<IObserver<>*> m_observers;
};

}  // namespace Vantry::Core
