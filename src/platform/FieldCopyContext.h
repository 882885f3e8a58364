#pragma once

#include <unordered_map>

namespace Vantry::Platform {

class Behaviour;
class Node;

// What a deep copy maps: every node and behaviour of the source subtree to its copy.
class FieldCopyContext {
public:
    void MapNode(const Node* from, Node* to) { m_nodes[from] = to; }
    void MapBehaviour(const Behaviour* from, Behaviour* to) { m_behaviours[from] = to; }
    // The copy of a node inside the copied subtree, or the node itself when it lies outside.
    Node* Remap(Node* node) const;
    Behaviour* Remap(Behaviour* behaviour) const;

private:
    std::unordered_map<const Node*, Node*> m_nodes;
    std::unordered_map<const Behaviour*, Behaviour*> m_behaviours;
};

}  // namespace Vantry::Platform
