#pragma once

#include <memory>

namespace Vantry::Platform {

class Node;

// Deep copies of node subtrees: names, flags, layout, elements and behaviours with their scene-data fields.
// References into the copied subtree are pointed at the copy; references outside it are kept. Listeners and
// run-time state are not copied.
class NodeCloner {
public:
    static std::unique_ptr<Node> Clone(const Node& source);
};

}  // namespace Vantry::Platform
