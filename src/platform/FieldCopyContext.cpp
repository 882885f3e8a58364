/*
 * Looks pointers up in the maps filled during a copy; one that was never mapped comes back
 * unchanged.
 */
#include "platform/FieldCopyContext.h"

namespace Vantry::Platform {

Node* FieldCopyContext::Remap(Node* node) const {
    auto it = m_nodes.find(node);
    return it == m_nodes.end() ? node : it->second;
}

Behaviour* FieldCopyContext::Remap(Behaviour* behaviour) const {
    auto it = m_behaviours.find(behaviour);
    return it == m_behaviours.end() ? behaviour : it->second;
}

}  // namespace Vantry::Platform
