/*
 * Checks items against an expected order. One list keeps the full order and the other what is
 * still expected; matching and dequeuing shorten only the second, and ResetSequences refills it.
 */
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace Vantry::Generic {

// An expected order of items. A wrong item restarts the sequence from its first item.
template <class T>
class CSequence {
public:
    CSequence() = default;
    explicit CSequence(std::span<const T> sequences) { AddSequences(sequences); }

    // Extends a run in progress, while AddSequences replaces the order and starts again.
    void AddSequence(const T& item) {
        m_initialSequences.push_back(item);
        m_sequences.push_back(item);
    }
    void AddSequences(std::span<const T> items) {
        m_initialSequences.assign(items.begin(), items.end());
        ResetSequences();
    }
    const std::vector<T>& ResetSequences() {
        m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
        return m_initialSequences;
    }
    // A match removes the front item. From [1, 2, 3], a 1 leaves [2, 3]; a second 1 then returns
    // false and restores [1, 2, 3], without counting as the new first item.
    bool IsMatchPeek(const T& seq) {
        // A finished sequence stays empty and does not restart by itself.
        if (m_sequences.empty()) {
            return false;
        }
        if (m_sequences.front() == seq) {
            m_sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }
    std::optional<T> DequeueSequence() {
        if (m_sequences.empty()) {
            return std::nullopt;
        }
        T item = std::move(m_sequences.front());
        m_sequences.pop_front();
        return item;
    }
    size_t Count() const { return m_sequences.size(); }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }
    void ClearAll() {
        m_sequences.clear();
        m_initialSequences.clear();
    }

private:
    std::deque<T> m_sequences;
    std::vector<T> m_initialSequences;
};

}  // namespace Vantry::Generic
