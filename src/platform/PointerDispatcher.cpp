#include "platform/PointerDispatcher.h"

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/RectMask.h"
#include "platform/Stage.h"

namespace Vantry::Platform {

namespace {

struct Clip {
    float x0, y0, x1, y1;
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

Clip Bounds(const Node& node) {
    Vector2 lo;
    Vector2 hi;
    node.Rect().WorldBounds(lo, hi);
    return Clip{lo.x, lo.y, hi.x, hi.y};
}

// A picture faded away cannot be seen, so it takes no touches. An image without a picture is a touch area
// that is meant to be unseen (a strip's scroll area), whatever its colour.
bool IsTouchable(const Image& img) {
    return img.IsHitTarget() && (img.GetSprite() == nullptr || img.Alpha() > 0.0f);
}

// Walks in draw order; the last hit is the top-most.
void Walk(Node& node, Vector2 p, bool clipped, Node*& hit) {
    if (!node.IsActiveSelf()) {
        return;
    }
    // A group faded out is not there for the child, whatever its pointer flag says.
    if (const GroupAlpha* group = node.GetGroupAlpha();
        group != nullptr && (!group->BlocksPointer() || group->Alpha() <= 0.0f)) {
        return;
    }
    if (!clipped) {
        const Image* img = node.GetImage();
        if (img != nullptr && IsTouchable(*img) && node.Rect().ContainsWorldPoint(p)) {
            hit = &node;
        }
    }
    bool childClipped = clipped;
    if (node.GetMask() != nullptr && node.GetMask()->IsEnabled() && !Bounds(node).Contains(p)) {
        childClipped = true;
    }
    if (childClipped) {
        return;  // nothing below a mask that excludes the point can be hit
    }
    for (const auto& c : node.Children()) {
        Walk(*c, p, childClipped, hit);
    }
}

}  // namespace

Node* PointerDispatcher::HitTest(const Stage& stage, Vector2 screen) {
    Node* hit = nullptr;
    for (const auto& root : stage.Roots()) {
        Walk(*root, screen, false, hit);
    }
    return hit;
}

Node* PointerDispatcher::FindTarget(Node* hit, PointerEventKind kind) {
    for (Node* n = hit; n != nullptr; n = n->Parent()) {
        const PointerEventTrigger* t = n->GetEventTrigger();
        if (t != nullptr && t->HasListeners(kind)) {
            return n;
        }
    }
    return nullptr;
}

PointerDispatcher::Pointer* PointerDispatcher::Find(int id) {
    for (auto& p : m_pointers) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void PointerDispatcher::Send(Node* node, PointerEventKind kind, const PointerEventData& data) {
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return;
    }
    if (PointerEventTrigger* t = node->GetEventTrigger()) {
        t->Invoke(kind, data);
    }
}

void PointerDispatcher::Handle(const InputEvent& ev, Stage& stage) {
    using Type = InputEvent::Type;
    if (ev.type == Type::PointerDown) {
        if (Find(ev.pointerId) != nullptr) {
            return;  // a second down without an up: keep the gesture we have
        }
        Pointer p;
        p.id = ev.pointerId;
        p.pressPosition = ev.position;
        p.lastPosition = ev.position;
        Node* hit = HitTest(stage, ev.position);
        p.pressNode = FindTarget(hit, PointerEventKind::Down);
        p.clickNode = FindTarget(hit, PointerEventKind::Click);
        p.dragNode = FindTarget(hit, PointerEventKind::BeginDrag);
        if (p.dragNode == nullptr) {
            p.dragNode = FindTarget(hit, PointerEventKind::Drag);
        }
        m_pointers.push_back(p);
        const PointerEventData data{ev.pointerId, ev.position, {}, ev.position, false};
        Send(p.pressNode, PointerEventKind::Down, data);
        return;
    }
    Pointer* found = Find(ev.pointerId);
    if (found == nullptr) {
        return;  // movement without a press (mouse hover) or an up we never saw go down
    }
    if (ev.type == Type::PointerMove) {
        Pointer& p = *found;
        const Vector2 delta = ev.position - p.lastPosition;
        if (delta == Vector2()) {
            return;
        }
        p.lastPosition = ev.position;
        PointerEventData data{ev.pointerId, ev.position, delta, p.pressPosition, p.dragging};
        if (!p.dragging && p.dragNode != nullptr &&
            Vector2::Distance(ev.position, p.pressPosition) >= kDragThreshold) {
            p.dragging = true;
            data.dragging = true;
            Node* target = p.dragNode;
            Send(target, PointerEventKind::BeginDrag, data);
        }
        // The pointer list may have changed inside a listener.
        Pointer* again = Find(ev.pointerId);
        if (again != nullptr && again->dragging) {
            Send(again->dragNode, PointerEventKind::Drag, data);
        }
        return;
    }
    if (ev.type == Type::PointerUp) {
        const Pointer p = *found;
        std::erase_if(m_pointers, [&](const Pointer& x) { return x.id == ev.pointerId; });
        const Vector2 delta = ev.position - p.lastPosition;
        const PointerEventData data{ev.pointerId, ev.position, delta, p.pressPosition, p.dragging};
        Send(p.pressNode, PointerEventKind::Up, data);
        if (p.clickNode != nullptr && !p.clickNode->IsPendingFree()) {
            Node* under = FindTarget(HitTest(stage, ev.position), PointerEventKind::Click);
            if (under == p.clickNode) {
                Send(p.clickNode, PointerEventKind::Click, data);
            }
        }
        if (p.dragging) {
            Send(p.dragNode, PointerEventKind::EndDrag, data);
        }
    }
}

void PointerDispatcher::Forget(const Node& node) {
    for (auto& p : m_pointers) {
        if (p.pressNode == &node) {
            p.pressNode = nullptr;
        }
        if (p.clickNode == &node) {
            p.clickNode = nullptr;
        }
        if (p.dragNode == &node) {
            p.dragNode = nullptr;
        }
    }
}

}  // namespace Vantry::Platform
