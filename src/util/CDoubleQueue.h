/*
 * Circulates items between two first-in, first-out queues, so the total changes only when Enqueue
 * adds one at the back of the first.
 */
#pragma once

#include <deque>
#include <optional>
#include <span>

namespace Vantry::Generic {

// Two queues that pass items back and forth: taking from one appends the item to the other.
template <class T>
class CDoubleQueue {
public:
    CDoubleQueue() = default;
    explicit CDoubleQueue(std::span<const T> enumerables) : m_first(enumerables.begin(), enumerables.end()) {}

    void Enqueue(const T& item) { m_first.push_back(item); }
    std::optional<T> DequeueFirst() { return Move(m_first, m_second); }
    std::optional<T> DequeueSecond() { return Move(m_second, m_first); }
    size_t Count() const { return m_first.size() + m_second.size(); }
    size_t FirstCount() const { return m_first.size(); }
    size_t SecondCount() const { return m_second.size(); }

private:
    // With first [1, 2] and second empty, DequeueFirst returns 1 and leaves [2] and [1]. An empty
    // source gives nullopt and changes neither queue.
    static std::optional<T> Move(std::deque<T>& from, std::deque<T>& to) {
        if (from.empty()) {
            return std::nullopt;
        }
        // Copied before pop_front destroys the element, since it is both stored and returned.
        T item = from.front();
        from.pop_front();
        to.push_back(item);
        return item;
    }
    std::deque<T> m_first;
    std::deque<T> m_second;
};

}  // namespace Vantry::Generic
