/*
 * Keeps raw pointers in insertion order and finds them again by dynamic type. The list owns
 * nothing, so a component must be removed before it is freed.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Vantry::Pretend {

// An ordered list of components (held as pointers, `T` being the pointed-to interface).
template <class T>
class CComponentable {
public:
    explicit CComponentable(bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {}

    const std::vector<T*>& Components() const { return m_components; }
    size_t Count() const { return m_components.size(); }

    bool AddComponent(T* comp) {
        if (comp == nullptr) {
            return false;
        }
        // Identity is the pointer, not the value; with duplicates allowed the search is skipped.
        if (!m_allowDuplicate &&
            std::find(m_components.begin(), m_components.end(), comp) != m_components.end()) {
            return false;
        }
        m_components.push_back(comp);
        return true;
    }
    template <class Seq>
    void AddComponents(const Seq& comps) {
        // Results are ignored: a null or refused duplicate is passed over and the rest are still
        // added.
        for (auto* c : comps) {
            AddComponent(c);
        }
    }
    bool RemoveComponent(T* comp) {
        // Only the first occurrence goes: removing A from A, B, A leaves B, A.
        auto it = std::find(m_components.begin(), m_components.end(), comp);
        if (it == m_components.end()) {
            return false;
        }
        m_components.erase(it);
        return true;
    }
    template <class ST>
    ST* GetComponent() const {
        for (T* c : m_components) {
            // Insertion order decides which of several matches is returned.
            if (auto* st = dynamic_cast<ST*>(c)) {
                return st;
            }
        }
        return nullptr;
    }
    template <class ST>
    std::vector<ST*> GetComponents() const {
        std::vector<ST*> out;
        for (T* c : m_components) {
            if (auto* st = dynamic_cast<ST*>(c)) {
                // Keeps each match once even when the list itself holds duplicates.
                if (std::find(out.begin(), out.end(), st) == out.end()) {
                    out.push_back(st);
                }
            }
        }
        return out;
    }

private:
    bool m_allowDuplicate;
    std::vector<T*> m_components;
};

}  // namespace Vantry::Pretend
