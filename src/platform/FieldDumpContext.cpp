/*
 * Names a node by "#" and its local id when it has one, otherwise by its path.
 */
#include "platform/FieldDumpContext.h"

#include "platform/Node.h"

namespace Vantry::Platform {

std::string FieldDumpContext::PathOf(const Node* node) const {
    if (node == nullptr) {
        return "";
    }
    if (!node->LocalId().empty()) {
        return "#" + node->LocalId();
    }
    return node->Path();
}

}  // namespace Vantry::Platform
