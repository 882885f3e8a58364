/*
 * Keeps observers as plain addresses in the order they were added, each at most once; an observer
 * must be removed before it is destroyed.
 */
#include "core/CMessenger.h"

namespace Vantry::Core {

void CMessenger::AddObserver(IObserver<>& observer) {
    if (!Contains(observer)) {
        m_observers.push_back(&observer);
    }
}

bool CMessenger::RemoveObserver(IObserver<>& observer) {
    return std::erase(m_observers, &observer) > 0;
}

bool CMessenger::Contains(const IObserver<>& observer) const {
    return std::find(m_observers.begin(), m_observers.end(), &observer) != m_observers.end();
}

}  // namespace Vantry::Core
