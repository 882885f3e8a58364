#pragma once

#include <span>

#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {
class CanvasScaler;
class LayoutRect;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Generic {

// Reading and writing layout rectangles. Positions are anchored positions; rectangles returned here are
// centre-based (x, y, width, height). The root of a node is its topmost ancestor, the root canvas.
class RectTransformExtensions {
public:
    using LayoutRect = Platform::LayoutRect;
    using Node = Platform::Node;
    using Rect = Platform::Rect;
    using Vector2 = Platform::Vector2;

    static Vector2 Pos(const LayoutRect& rt);
    static float X(const LayoutRect& rt) { return Pos(rt).x; }
    static float Y(const LayoutRect& rt) { return Pos(rt).y; }
    static void SetPos(LayoutRect& rt, Vector2 pos);
    // The first two values; a missing one keeps the current component.
    static void SetPos(LayoutRect& rt, std::span<const float> pos);
    static void SetX(LayoutRect& rt, float x);
    static void SetY(LayoutRect& rt, float y);
    static void AddPos(LayoutRect& rt, Vector2 offset);
    static void AddPosX(LayoutRect& rt, float delta);
    static void AddPosY(LayoutRect& rt, float delta);
    static void Clamp(LayoutRect& rt, Vector2 min, Vector2 max);

    static float Width(const LayoutRect& rt);
    static float Height(const LayoutRect& rt);
    static Vector2 Size(const LayoutRect& rt, bool shouldRound = false);
    // Resizes about the pivot, keeping the anchors.
    static void SetSize(LayoutRect& rt, Vector2 newSize);
    static void SetSize(LayoutRect& rt, const Rect& rect, bool ignorePos);
    static void SetWidth(LayoutRect& rt, float w);
    static void SetHeight(LayoutRect& rt, float h);
    static void MultiplySize(LayoutRect& rt, float m);
    static void DivideSize(LayoutRect& rt, float d);
    static void SetMaxSize(LayoutRect& rt, float maxSize);

    static Vector2 Scale(const LayoutRect& rt);
    static void SetScale(LayoutRect& rt, Vector2 scale);
    static void SetScale(LayoutRect& rt, std::span<const float> scale);
    static void SetDefaultScale(LayoutRect& rt);

    // World rotation in whole degrees in [0, 360), halves to even.
    static float Rotation(const LayoutRect& rt);
    static void SetRotation(LayoutRect& rt, float angle);
    static void SetRotation(LayoutRect& rt, std::span<const float> angle);
    // Only the angle about the screen normal (z) means anything in 2D.
    static void SetRotationEuler(LayoutRect& rt, float x, float y, float z);

    static Rect GetRect(const LayoutRect& rt);
    static Rect RectWorldPos(const LayoutRect& rt);
    // The node's rectangle with its centre placed against the root's centre, through every ancestor below
    // the root with their anchors and pivots (not their scales or rotations); with centred anchors and
    // pivots the sum of the anchored positions.
    static Rect RectAgainstRoot(const Node& rt);
    // The same, against the centre of the ancestor `other`.
    static Rect RectAgainstOther(const Node& rt, const Node* other);
    // What the node's anchored position needs added to give its centre against the root.
    static Vector2 OffsetToRoot(const Node& rt);
    static Rect RectWithOffset(const LayoutRect& rt, const LayoutRect& offset);
    static bool Intersects(const LayoutRect& rt1, const LayoutRect& rt2);
    static bool Intersects(const LayoutRect& rt1, const LayoutRect& rt2, Vector2 offset);

    static Platform::CanvasScaler* GetRootCanvasScaler(const Node& rt, bool shouldFindInChildren);
    static Node* GetRootCanvasScalerNode(const Node& rt, bool shouldFindInChildren);
    static LayoutRect* GetRootCanvasScalerRectTransform(const Node& rt, bool shouldFindInChildren);
    // Half the root canvas size in layout units.
    static Vector2 CenterRootPoint(const Node& rt);
    static Vector2 AnchoredPosFromRoot(const Node& rt, Vector2 anchorMultiplier, Vector2 offset);
    static Vector2 AnchorFromSize(const LayoutRect& rt, Vector2 anchor);
    static Vector2 PivotAgainstOther(const LayoutRect& rt, const LayoutRect& other);
    // A centre-origin position on the canvas for a screen position in pixels (y up).
    static Vector2 ScreenToAnchoredPos(const Node& canvasRt, Vector2 screenPos);
    static void SetFromScreenPos(LayoutRect& rt, const Node& canvasRt, Vector2 screenPos);
    // A screen-space distance in layout units of the root.
    static Vector2 GetScaledPos(const Node& rt, Vector2 screenPos);
    static void SetScaledPos(Node& rt, Vector2 screenPos);
    static bool IsOutOfHeight(const Node& rt, Vector2 offsetPos);
    static bool IsOutOfWidth(const Node& rt);

private:
    static const Node& RootOf(const Node& n);
};

}  // namespace Vantry::Generic
