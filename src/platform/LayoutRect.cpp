/*
 * Works out a node's size, place and transforms from its anchors and its parent's rectangle.
 * Nothing derived is stored: each such value is computed up the chain of parents when asked for,
 * so a change to an ancestor shows at once. Setters of derived values add the difference between
 * the wanted and the current value to a stored field, leaving the anchors alone.
 */
#include "platform/LayoutRect.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/Node.h"

namespace Vantry::Platform {

bool LayoutRect::ParentRect(Rect& out) const {
    const Node* parent = m_node->Parent();
    if (parent == nullptr) {
        return false;
    }
    out = parent->Rect().LocalRect();
    return true;
}

Vector2 LayoutRect::Size() const {
    Rect parent;
    if (!ParentRect(parent)) {
        return m_sizeDelta;
    }
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; with equal anchors
    // the span is 0 and the delta is the size.
    const Vector2 span = m_anchorMax - m_anchorMin;
    return {span.x * parent.width + m_sizeDelta.x, span.y * parent.height + m_sizeDelta.y};
}

Rect LayoutRect::LocalRect() const {
    const Vector2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void LayoutRect::SetOffsetMin(Vector2 v) {
    // Keeps the upper-right edge in place: with pivot 0.5, moving the lower-left edge by 10 takes
    // 10 off the size and shifts the position by 5.
    const Vector2 offset = v - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2(1, 1) - m_pivot);
}

void LayoutRect::SetOffsetMax(Vector2 v) {
    // The size grows by the offset and the pivot's share goes into the position, so OffsetMin
    // stays the same.
    const Vector2 offset = v - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
}

void LayoutRect::SetSize(Vector2 size) {
    // The anchors' span is in both sizes and cancels out.
    m_sizeDelta += size - Size();
}

Vector2 LayoutRect::LocalPosition() const {
    Rect parent;
    if (!ParentRect(parent)) {
        return m_anchoredPosition;
    }
    const Vector2 lo{parent.x + m_anchorMin.x * parent.width, parent.y + m_anchorMin.y * parent.height};
    const Vector2 hi{parent.x + m_anchorMax.x * parent.width, parent.y + m_anchorMax.y * parent.height};
    // The pivot also picks the point between the anchors: with anchors at 0 and 200 and pivot
    // 0.25, the anchored position counts from 50.
    return lo + Vector2::Scale(hi - lo, m_pivot) + m_anchoredPosition;
}

void LayoutRect::SetLocalPosition(Vector2 p) {
    m_anchoredPosition += p - LocalPosition();
}

Affine2D LayoutRect::LocalToParent() const {
    return Affine2D::FromTrs(LocalPosition(), m_rotation, m_scale);
}

Affine2D LayoutRect::LocalToWorld() const {
    const Node* parent = m_node->Parent();
    if (parent == nullptr) {
        return LocalToParent();
    }
    return parent->Rect().LocalToWorld() * LocalToParent();
}

Vector2 LayoutRect::WorldPosition() const {
    const Node* parent = m_node->Parent();
    if (parent == nullptr) {
        return LocalPosition();
    }
    // The node's own rotation and scale act around its pivot, so only the parent's transform
    // matters here.
    return parent->Rect().LocalToWorld().Apply(LocalPosition());
}

void LayoutRect::SetWorldPosition(Vector2 p) {
    const Node* parent = m_node->Parent();
    if (parent == nullptr) {
        SetLocalPosition(p);
        return;
    }
    Affine2D inv;
    // A parent scaled to nothing has no inverse; the node then stays where it is.
    if (parent->Rect().LocalToWorld().Inverse(inv)) {
        SetLocalPosition(inv.Apply(p));
    }
}

float LayoutRect::WorldRotation() const {
    float r = m_rotation;
    for (const Node* n = m_node->Parent(); n != nullptr; n = n->Parent()) {
        r += n->Rect().m_rotation;
    }
    return r;
}

void LayoutRect::SetWorldRotation(float degrees) {
    // Own rotation 10 under a parent turned by 30, asked for 90, becomes 10 + 90 - 40 = 60.
    m_rotation += degrees - WorldRotation();
}

Vector2 LayoutRect::LossyScale() const {
    Vector2 s = m_scale;
    for (const Node* n = m_node->Parent(); n != nullptr; n = n->Parent()) {
        s = Vector2::Scale(s, n->Rect().m_scale);
    }
    return s;
}

void LayoutRect::WorldCorners(Vector2 out[4]) const {
    const Rect r = LocalRect();
    const Affine2D m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.YMax()});
    out[2] = m.Apply({r.XMax(), r.YMax()});
    out[3] = m.Apply({r.XMax(), r.y});
}

void LayoutRect::WorldBounds(Vector2& lo, Vector2& hi) const {
    Vector2 c[4];
    WorldCorners(c);
    // Starts from a real corner; starting from (0, 0) would stretch the box to the origin.
    lo = c[0];
    hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

bool LayoutRect::WorldToLocal(Vector2 world, Vector2& local) const {
    Affine2D inv;
    if (!LocalToWorld().Inverse(inv)) {
        return false;
    }
    local = inv.Apply(world);
    return true;
}

bool LayoutRect::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    // Tested in the node's own space, so a turned rectangle is hit by its true outline, not its
    // upright bounds.
    return WorldToLocal(world, local) && LocalRect().Contains(local.x, local.y);
}

// The names "pos" and "size" carry the anchored position and the size delta, not the results of
// LocalPosition() and Size().
void LayoutRect::Fields(FieldVisitor& v) {
    v.Field("anchorMin", m_anchorMin);
    v.Field("anchorMax", m_anchorMax);
    v.Field("pivot", m_pivot);
    v.Field("pos", m_anchoredPosition);
    v.Field("size", m_sizeDelta);
    v.Field("scale", m_scale);
    v.Field("rotation", m_rotation);
}

}  // namespace Vantry::Platform
