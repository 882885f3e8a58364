#pragma once

#include "platform/Affine2D.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class FieldVisitor;
class Node;

// The layout rectangle of a node. Positions are in the parent's layout units, y up. The rectangle of a
// child is placed by its anchors (fractions of the parent's rectangle) plus the anchored position; its size
// is the anchors' span of the parent's size plus the size delta. A root node has no parent rectangle: its
// anchored position is its position and its size delta its size.
class LayoutRect {
public:
    explicit LayoutRect(Node& node) : m_node(&node) {}
    LayoutRect(const LayoutRect&) = delete;
    LayoutRect& operator=(const LayoutRect&) = delete;

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Vector2 LocalScale() const { return m_scale; }
    float LocalRotation() const { return m_rotation; }

    void SetAnchorMin(Vector2 v) { m_anchorMin = v; }
    void SetAnchorMax(Vector2 v) { m_anchorMax = v; }
    void SetPivot(Vector2 v) { m_pivot = v; }
    void SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { m_sizeDelta = v; }
    void SetLocalScale(Vector2 v) { m_scale = v; }
    void SetLocalRotation(float degrees) { m_rotation = degrees; }

    // Width and height of the rectangle.
    Vector2 Size() const;
    // The rectangle in the node's own space, relative to its pivot (x, y is the lower-left corner).
    Rect LocalRect() const;
    // Lower-left and upper-right edges relative to the anchors.
    Vector2 OffsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }
    Vector2 OffsetMax() const {
        return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2(1, 1) - m_pivot);
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Changes the size, keeping the anchors and the pivot's place.
    void SetSize(Vector2 size);

    // The pivot's place in the parent's space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 p);
    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;

    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 p);
    // Sum of the rotations of this node and its ancestors, degrees counter-clockwise.
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // Product of the scales of this node and its ancestors.
    Vector2 LossyScale() const;

    // Lower-left, upper-left, upper-right, lower-right in world space.
    void WorldCorners(Vector2 out[4]) const;
    // The smallest upright box around the world corners (what the screen shows of a turned node).
    void WorldBounds(Vector2& lo, Vector2& hi) const;
    // False when the node is scaled to nothing.
    bool WorldToLocal(Vector2 world, Vector2& local) const;
    bool ContainsWorldPoint(Vector2 world) const;

    void Fields(FieldVisitor& v);

private:
    // The parent's local rectangle, or an empty one for a root.
    bool ParentRect(Rect& out) const;

    Node* m_node;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0, 0};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_scale{1, 1};
    float m_rotation = 0.0f;
};

}  // namespace Vantry::Platform
