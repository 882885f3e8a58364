#pragma once

#include <functional>

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Generic {

class NodeTreeExt {
public:
    // Returns true to walk into the node's own children.
    using ShouldRecursive = std::function<bool(Platform::Node&)>;
    // Depth first over the children of `go`, in child order.
    static void IterateChildren(Platform::Node& go, const ShouldRecursive& shouldRecursive);
};

}  // namespace Vantry::Generic
