/*
 * Compares a node's children by address with a remembered list, and blanks an entry of that list
 * when the stage frees its node. The blanking needs Listen to have been called.
 */
#include "pretend/spatial/CChildWatch.h"

#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

bool CChildWatch::Changed(const Platform::Node& node) {
    const auto& children = node.Children();
    bool same = children.size() == m_children.size();
    // Lists of unequal size skip the loop, which keeps the index inside m_children.
    for (size_t i = 0; same && i < children.size(); ++i) {
        same = children[i].get() == m_children[i];
    }
    if (same) {
        return false;
    }
    m_children.clear();
    for (const auto& c : children) {
        m_children.push_back(c.get());
    }
    return true;
}

void CChildWatch::Listen(Platform::Stage& stage, std::function<void(const Platform::Node&)> onFreed) {
    m_onFreed = std::move(onFreed);
    m_freed.Listen(stage, [this](const Platform::Node& n) {
        for (Platform::Node*& child : m_children) {
            if (child == &n) {
                // A hole never equals a live child, so the next look sees the change.
                child = nullptr;
                // The entry is already blank here, so the callback finds the freed child gone from
                // Children().
                if (m_onFreed) {
                    m_onFreed(n);
                }
                return;
            }
        }
    });
}

}  // namespace Vantry::Pretend
