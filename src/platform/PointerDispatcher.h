#pragma once

#include <vector>

#include "platform/InputEvent.h"
#include "platform/PointerEventData.h"

namespace Vantry::Platform {

class Node;
class Stage;

// Turns raw pointer input into per-node pointer events. A press goes to the top-most hit image (in draw
// order) and bubbles up to the first node listening for that kind; "up" goes to the node that got "down",
// drags to the node where they started; a release sends up, then click, then end-drag. Each finger is its
// own pointer.
class PointerDispatcher {
public:
    // Movement in pixels from the press before a drag begins.
    static constexpr float kDragThreshold = 8.0f;

    void Handle(const InputEvent& ev, Stage& stage);
    // Forgets nodes about to be freed.
    void Forget(const Node& node);
    size_t ActivePointers() const { return m_pointers.size(); }

    // The top-most node with a hit-test image under the screen point, or none. Pictures faded to nothing,
    // alone or with their group, are passed over.
    static Node* HitTest(const Stage& stage, Vector2 screen);
    // The node itself or its nearest ancestor with listeners for the kind.
    static Node* FindTarget(Node* hit, PointerEventKind kind);

private:
    struct Pointer {
        int id = 0;
        Vector2 pressPosition;
        Vector2 lastPosition;
        Node* pressNode = nullptr;
        Node* clickNode = nullptr;
        Node* dragNode = nullptr;
        bool dragging = false;
    };
    Pointer* Find(int id);
    static void Send(Node* node, PointerEventKind kind, const PointerEventData& data);

    std::vector<Pointer> m_pointers;
};

}  // namespace Vantry::Platform
