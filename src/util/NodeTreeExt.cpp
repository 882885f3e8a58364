#include "util/NodeTreeExt.h"

#include "platform/Node.h"

namespace Vantry::Generic {

void NodeTreeExt::IterateChildren(Platform::Node& go, const ShouldRecursive& shouldRecursive) {
    // By index: the callback may add children while we walk.
    for (size_t i = 0; i < go.ChildCount(); ++i) {
        Platform::Node* child = go.Child(i);
        if (shouldRecursive(*child)) {
            IterateChildren(*child, shouldRecursive);
        }
    }
}

}  // namespace Vantry::Generic
