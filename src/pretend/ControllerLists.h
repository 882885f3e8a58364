#pragma once

#include <algorithm>
#include <vector>

#include "platform/Node.h"

namespace Vantry::Pretend {

// The bookkeeping the component controllers share over their lists of components and objects: each is
// kept once, and whatever the stage frees leaves every list.
struct ControllerLists {
    // Adds `item` unless it is none or already listed.
    template <class T>
    static void AddOnce(std::vector<T*>& list, T* item) {
        if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }
    // Takes every behaviour of the freed node out of each list that can hold it.
    template <class... T>
    static void EraseBehavioursOf(const Platform::Node& node, std::vector<T*>&... lists) {
        for (size_t i = 0; i < node.BehaviourCount(); ++i) {
            Platform::Behaviour* b = node.BehaviourAt(i);
            (std::erase(lists, dynamic_cast<T*>(b)), ...);
        }
    }
    // Tells every listed component that the node is freed, so that none keeps it as an area.
    template <class T>
    static void ForgetArea(const std::vector<T*>& list, const Platform::Node& node) {
        for (T* item : list) {
            item->ForgetArea(node);
        }
    }
};

}  // namespace Vantry::Pretend
