#include "pretend/spatial/CChildWatch.h"

#include "platform/Node.h"

namespace Vantry::Pretend {

bool CChildWatch::Changed(const Platform::Node& node) {
    const auto& children = node.Children();
    bool same = children.size() == m_children.size();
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

}  // namespace Vantry::Pretend
