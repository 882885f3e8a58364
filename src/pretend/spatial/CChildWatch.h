#pragma once

#include <vector>

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Remembers which child nodes a container had when it last arranged them. The children themselves are
// compared, not their number, so one child leaving while another arrives in the same frame is a change.
class CChildWatch {
public:
    // True when the node's children, in child order, differ from the remembered ones; they are then
    // remembered.
    bool Changed(const Platform::Node& node);
    const std::vector<Platform::Node*>& Children() const { return m_children; }

private:
    std::vector<Platform::Node*> m_children;
};

}  // namespace Vantry::Pretend
