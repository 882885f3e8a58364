#pragma once

#include <functional>
#include <vector>

#include "platform/FreeListener.h"

namespace Vantry::Platform {
class Node;
class Stage;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// Remembers which child nodes a container had when it last arranged them. The children themselves are
// compared, not their number, so one child leaving while another arrives in the same frame is a change.
class CChildWatch {
public:
    CChildWatch() = default;
    // The listener points back at this watch.
    CChildWatch(const CChildWatch&) = delete;
    CChildWatch& operator=(const CChildWatch&) = delete;

    // True when the node's children, in child order, differ from the remembered ones; they are then
    // remembered.
    bool Changed(const Platform::Node& node);
    const std::vector<Platform::Node*>& Children() const { return m_children; }

    // From now on a remembered child that the stage frees is forgotten at once (so the next look sees a
    // change, even if a new node takes its place in memory), and `onFreed` hears about it.
    void Listen(Platform::Stage& stage, std::function<void(const Platform::Node&)> onFreed);

private:
    std::vector<Platform::Node*> m_children;
    std::function<void(const Platform::Node&)> m_onFreed;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
