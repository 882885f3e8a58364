/*
 * Reads and changes the position, size, scale and rotation of layout rectangles, and relates them
 * to a parent, an ancestor, the root canvas or the screen. Simple setters go through the
 * rectangle's own accessors, while the tree functions walk parent links and add up centre offsets.
 * Those sums ignore scale and rotation on the way. Root-based functions divide by the root's local
 * scale to get into its units, and the off-screen tests build on both.
 */
#include "util/RectTransformExtensions.h"

#include <cmath>

#include "platform/CanvasScaler.h"
#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "util/MathExtensions.h"
#include "util/RectExt.h"

namespace Vantry::Generic {

using Platform::CanvasScaler;

namespace {
// A zero divisor gives 0, so an unscaled or empty root yields a usable coordinate instead of
// infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

// Where the centre of the node's rectangle lies from the centre of its parent's, in the parent's units,
// scale and rotation left out. Anchors and pivots count: a node anchored to its parent's bottom edge is
// found there on every screen shape. With centred anchors and pivots it is the anchored position.
Platform::Vector2 CentreInParent(const Platform::Node& n) {
    const Platform::LayoutRect& rt = n.Rect();
    const Platform::Vector2 half(0.5f, 0.5f);
    // Moves from the pivot to the centre: a pivot of (0, 0) with size (100, 40) adds (50, 20), and
    // a centred pivot adds nothing.
    Platform::Vector2 c = rt.LocalPosition() + Platform::Vector2::Scale(half - rt.Pivot(), rt.Size());
    if (const Platform::Node* parent = n.Parent()) {
        // The position so far counts from the parent's pivot; subtracting the parent's own
        // pivot-to-centre step makes it count from the parent's centre.
        c -= Platform::Vector2::Scale(half - parent->Rect().Pivot(), parent->Rect().Size());
    }
    return c;
}

// The centre of a node that has a parent, added up with those of its ancestors below `stop` and below the
// root.
Platform::Vector2 CentreAgainst(const Platform::Node& n, const Platform::Node* stop) {
    Platform::Vector2 sum = CentreInParent(n);
    // The root is left out because it has no parent to be measured in. If stop is not an ancestor,
    // the walk runs up to the root and the result is relative to the root's centre.
    for (const Platform::Node* at = n.Parent(); at != nullptr && at != stop && at->Parent() != nullptr;
         at = at->Parent()) {
        sum += CentreInParent(*at);
    }
    return sum;
}
}  // namespace

// A node without a parent is its own root, so there is always a result.
const Platform::Node& RectTransformExtensions::RootOf(const Node& n) {
    const Node* r = &n;
    while (r->Parent() != nullptr) {
        r = r->Parent();
    }
    return *r;
}

Platform::Vector2 RectTransformExtensions::Pos(const LayoutRect& rt) {
    return rt.AnchoredPosition();
}
void RectTransformExtensions::SetPos(LayoutRect& rt, Vector2 pos) {
    rt.SetAnchoredPosition(pos);
}
// Starts from the current position so that an axis missing from the span keeps its value; an empty
// span changes nothing.
void RectTransformExtensions::SetPos(LayoutRect& rt, std::span<const float> pos) {
    Vector2 p = rt.AnchoredPosition();
    if (pos.size() > 0) {
        p.x = pos[0];
    }
    if (pos.size() > 1) {
        p.y = pos[1];
    }
    rt.SetAnchoredPosition(p);
}
void RectTransformExtensions::SetX(LayoutRect& rt, float x) {
    rt.SetAnchoredPosition({x, rt.AnchoredPosition().y});
}
void RectTransformExtensions::SetY(LayoutRect& rt, float y) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, y});
}
void RectTransformExtensions::AddPos(LayoutRect& rt, Vector2 offset) {
    rt.SetAnchoredPosition(rt.AnchoredPosition() + offset);
}
void RectTransformExtensions::AddPosX(LayoutRect& rt, float delta) {
    AddPos(rt, {delta, 0.0f});
}
void RectTransformExtensions::AddPosY(LayoutRect& rt, float delta) {
    AddPos(rt, {0.0f, delta});
}
// Limits the anchored position itself, not the edges, so a rectangle at the limit may still extend
// beyond it by part of its size.
void RectTransformExtensions::Clamp(LayoutRect& rt, Vector2 min, Vector2 max) {
    const Vector2 p = rt.AnchoredPosition();
    rt.SetAnchoredPosition(
        {MathExtensions::Clamp(p.x, min.x, max.x), MathExtensions::Clamp(p.y, min.y, max.y)});
}

float RectTransformExtensions::Width(const LayoutRect& rt) {
    return rt.Size().x;
}
float RectTransformExtensions::Height(const LayoutRect& rt) {
    return rt.Size().y;
}
// Rounding, when asked for, is to two decimals on each axis.
Platform::Vector2 RectTransformExtensions::Size(const LayoutRect& rt, bool shouldRound) {
    const Vector2 s = rt.Size();
    return shouldRound ? Vector2(MathExtensions::Round(s.x), MathExtensions::Round(s.y)) : s;
}
void RectTransformExtensions::SetSize(LayoutRect& rt, Vector2 newSize) {
    // Growing the size delta with a fixed anchored position moves each edge about the pivot.
    rt.SetSize(newSize);
}
// The rectangle's x and y are taken as an anchored position, matching what GetRect returns, so the
// two can be used as a pair.
void RectTransformExtensions::SetSize(LayoutRect& rt, const Rect& rect, bool ignorePos) {
    if (!ignorePos) {
        rt.SetAnchoredPosition({rect.x, rect.y});
    }
    SetSize(rt, Vector2(rect.width, rect.height));
}
void RectTransformExtensions::SetWidth(LayoutRect& rt, float w) {
    SetSize(rt, Vector2(w, Height(rt)));
}
void RectTransformExtensions::SetHeight(LayoutRect& rt, float h) {
    SetSize(rt, Vector2(Width(rt), h));
}
// Works from the current size, so repeated calls compound: doubling twice gives four times the
// size.
void RectTransformExtensions::MultiplySize(LayoutRect& rt, float m) {
    SetSize(rt, rt.Size() * m);
}
void RectTransformExtensions::DivideSize(LayoutRect& rt, float d) {
    SetSize(rt, rt.Size() / d);
}
void RectTransformExtensions::SetMaxSize(LayoutRect& rt, float maxSize) {
    const Vector2 s = rt.Size();
    const float larger = s.x > s.y ? s.x : s.y;
    // One factor for both axes keeps the proportions: 400 by 200 with a maximum of 100 is scaled
    // by 0.25 to 100 by 50. Smaller rectangles are not enlarged.
    if (larger > maxSize) {
        SetSize(rt, s * (maxSize / larger));
    }
}

Platform::Vector2 RectTransformExtensions::Scale(const LayoutRect& rt) {
    return rt.LocalScale();
}
void RectTransformExtensions::SetScale(LayoutRect& rt, Vector2 scale) {
    rt.SetLocalScale(scale);
}
// As with positions, an axis missing from the span keeps its present scale.
void RectTransformExtensions::SetScale(LayoutRect& rt, std::span<const float> scale) {
    Vector2 s = rt.LocalScale();
    if (scale.size() > 0) {
        s.x = scale[0];
    }
    if (scale.size() > 1) {
        s.y = scale[1];
    }
    rt.SetLocalScale(s);
}
void RectTransformExtensions::SetDefaultScale(LayoutRect& rt) {
    rt.SetLocalScale({1.0f, 1.0f});
}

float RectTransformExtensions::Rotation(const LayoutRect& rt) {
    float angle = std::fmod(rt.WorldRotation(), 360.0f);
    // fmod keeps the sign of its input, so -90 arrives here negative and becomes 270.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    angle = std::nearbyint(angle);
    // 359.6 rounds up to a full turn, which is 0.
    return angle >= 360.0f ? angle - 360.0f : angle;
}
// Sets the world angle, as Rotation reads it, so the parents' rotation is not added on top.
void RectTransformExtensions::SetRotation(LayoutRect& rt, float angle) {
    rt.SetWorldRotation(angle);
}
void RectTransformExtensions::SetRotation(LayoutRect& rt, std::span<const float> angle) {
    if (!angle.empty()) {
        rt.SetWorldRotation(angle[0]);
    }
}
// Layout is flat, so just the turn about z is applied; x and y are accepted and ignored.
void RectTransformExtensions::SetRotationEuler(LayoutRect& rt, float /*x*/, float /*y*/, float z) {
    rt.SetWorldRotation(z);
}

// The x and y are the anchored position, which the overlap tests then treat as a centre. The size
// is taken without scale.
Platform::Rect RectTransformExtensions::GetRect(const LayoutRect& rt) {
    const Vector2 p = rt.AnchoredPosition();
    const Vector2 s = rt.Size();
    return {p.x, p.y, s.x, s.y};
}
// Mixes a world position with the unscaled local size, so the width and height do not follow the
// node's scale.
Platform::Rect RectTransformExtensions::RectWorldPos(const LayoutRect& rt) {
    const Vector2 p = rt.WorldPosition();
    const Vector2 s = rt.Size();
    return {p.x, p.y, s.x, s.y};
}
Platform::Vector2 RectTransformExtensions::OffsetToRoot(const Node& rt) {
    if (rt.Parent() == nullptr) {
        return {};
    }
    // The node's own anchored position is taken out, so adding it back, as IsOutOfWidth does,
    // gives the centre relative to the root's centre.
    return CentreAgainst(rt, nullptr) - rt.Rect().AnchoredPosition();
}
Platform::Rect RectTransformExtensions::RectAgainstRoot(const Node& rt) {
    // With no stopping node the sum runs up to the child of the root.
    return RectAgainstOther(rt, nullptr);
}
Platform::Rect RectTransformExtensions::RectAgainstOther(const Node& rt, const Node* other) {
    Rect r = GetRect(rt.Rect());
    // A node without a parent has nothing to be measured against and keeps its anchored position.
    if (rt.Parent() != nullptr) {
        const Vector2 c = CentreAgainst(rt, other);
        r.x = c.x;
        r.y = c.y;
    }
    return r;
}
Platform::Rect RectTransformExtensions::RectWithOffset(const LayoutRect& rt, const LayoutRect& offset) {
    Rect r = GetRect(rt);
    // Compared by address: when both arguments are the same rectangle, its position is not added
    // twice.
    if (&rt != &offset) {
        r.x += offset.AnchoredPosition().x;
        r.y += offset.AnchoredPosition().y;
    }
    return r;
}
bool RectTransformExtensions::Intersects(const LayoutRect& rt1, const LayoutRect& rt2) {
    // No conversion is made between parents, so both anchored positions must count from the same
    // origin for the answer to mean anything.
    return RectExt::Intersects(GetRect(rt1), GetRect(rt2));
}
bool RectTransformExtensions::Intersects(const LayoutRect& rt1, const LayoutRect& rt2, Vector2 offset) {
    Rect r1 = GetRect(rt1);
    // The offset replaces the first rectangle's position and is not added to it; its size is kept.
    r1.x = offset.x;
    r1.y = offset.y;
    return RectExt::Intersects(r1, GetRect(rt2));
}

Platform::Node* RectTransformExtensions::GetRootCanvasScalerNode(const Node& rt, bool shouldFindInChildren) {
    const Node& root = RootOf(rt);
    // The root is tried first, so the search below runs just when the root has no scaler and the
    // caller allows it.
    if (root.GetScaler() != nullptr) {
        return const_cast<Node*>(&root);
    }
    if (!shouldFindInChildren) {
        return nullptr;
    }
    const Node* found = nullptr;
    // The lambda receives itself as an argument because it cannot name itself to recurse. It
    // visits each child before that child's descendants, so the first scaler in depth-first order
    // wins.
    auto search = [&found](const Node& n, auto& self) -> void {
        for (const auto& c : n.Children()) {
            // Stops the loops of the outer levels once a deeper call has found a node.
            if (found != nullptr) {
                return;
            }
            if (c->GetScaler() != nullptr) {
                found = c.get();
                return;
            }
            self(*c, self);
        }
    };
    search(root, search);
    return const_cast<Node*>(found);
}
CanvasScaler* RectTransformExtensions::GetRootCanvasScaler(const Node& rt, bool shouldFindInChildren) {
    Node* n = GetRootCanvasScalerNode(rt, shouldFindInChildren);
    // No scaler node is an ordinary outcome and gives null, which callers must check.
    return n == nullptr ? nullptr : n->GetScaler();
}
Platform::LayoutRect* RectTransformExtensions::GetRootCanvasScalerRectTransform(const Node& rt,
                                                                                bool shouldFindInChildren) {
    Node* n = GetRootCanvasScalerNode(rt, shouldFindInChildren);
    return n == nullptr ? nullptr : &n->Rect();
}

Platform::Vector2 RectTransformExtensions::CenterRootPoint(const Node& rt) {
    const LayoutRect& root = RootOf(rt).Rect();
    const Vector2 p = root.AnchoredPosition();
    const Vector2 s = root.LocalScale();
    // A root at (960, 540) with scale 2 gives (480, 270), the same point in the root's own units.
    return {SafeDivide(p.x, s.x), SafeDivide(p.y, s.y)};
}
Platform::Vector2 RectTransformExtensions::AnchoredPosFromRoot(const Node& rt, Vector2 m, Vector2 offset) {
    const Vector2 c = CenterRootPoint(rt);
    const Vector2 size = rt.Rect().Size();
    // Each component of m picks a side and pulls the node in by half its size: with c.x = 480 and
    // a width of 100, 1 gives 430, -1 gives -430 and 0 stays at the centre.
    return Vector2(m.x * c.x - m.x * size.x / 2.0f, m.y * c.y - m.y * size.y / 2.0f) + offset;
}
Platform::Vector2 RectTransformExtensions::AnchorFromSize(const LayoutRect& rt, Vector2 anchor) {
    return Vector2::Scale(anchor, rt.Size());
}
Platform::Vector2 RectTransformExtensions::PivotAgainstOther(const LayoutRect& rt, const LayoutRect& other) {
    const Vector2 a = rt.AnchoredPosition();
    const Vector2 b = other.AnchoredPosition();
    // Gives the side of other on which rt lies, per axis; equal coordinates count as -1.
    return {a.x > b.x ? 1.0f : -1.0f, a.y > b.y ? 1.0f : -1.0f};
}
Platform::Vector2 RectTransformExtensions::ScreenToAnchoredPos(const Node& canvasRt, Vector2 screenPos) {
    const Vector2 s = canvasRt.Rect().Size();
    Vector2 screen;
    if (canvasRt.GetStage() != nullptr && canvasRt.GetStage()->GetRuntime() != nullptr) {
        screen = canvasRt.GetStage()->GetRuntime()->ScreenSize();
    } else {
        // Outside a live tree the canvas, scaled, stands for the screen.
        screen = Vector2::Scale(s, canvasRt.Rect().LossyScale());
    }
    // The position becomes a fraction of the screen, then canvas units counted from the canvas
    // centre. On a 1920 by 1080 screen with a 960 by 540 canvas, (1440, 540) gives (0.75, 0.5) and
    // then (240, 0).
    const Vector2 v{SafeDivide(screenPos.x, screen.x), SafeDivide(screenPos.y, screen.y)};
    return {v.x * s.x - s.x / 2.0f, v.y * s.y - s.y / 2.0f};
}
void RectTransformExtensions::SetFromScreenPos(LayoutRect& rt, const Node& canvasRt, Vector2 screenPos) {
    // The value counts from the canvas centre, so it fits a rectangle whose anchors lie there.
    rt.SetAnchoredPosition(ScreenToAnchoredPos(canvasRt, screenPos));
}
Platform::Vector2 RectTransformExtensions::GetScaledPos(const Node& rt, Vector2 screenPos) {
    const Vector2 s = RootOf(rt).Rect().LocalScale();
    return {SafeDivide(screenPos.x, s.x), SafeDivide(screenPos.y, s.y)};
}
void RectTransformExtensions::SetScaledPos(Node& rt, Vector2 screenPos) {
    // The scaled value is added to the current position, so screenPos acts as a displacement and
    // repeated calls accumulate.
    AddPos(rt.Rect(), GetScaledPos(rt, screenPos));
}
bool RectTransformExtensions::IsOutOfHeight(const Node& rt, Vector2 offsetPos) {
    const Vector2 c = CenterRootPoint(rt);
    const float h = Height(rt.Rect());
    // Equivalent to |y| + h / 2 > c.y, with c.y serving as half the visible height: for c.y = 270
    // and h = 40, 250 is still inside and 251 is out. The anchored position is used without the
    // ancestors' offsets.
    return std::fabs(rt.Rect().AnchoredPosition().y + offsetPos.y) + h > c.y + h / 2.0f;
}
bool RectTransformExtensions::IsOutOfWidth(const Node& rt) {
    const Vector2 c = CenterRootPoint(rt);
    const float w = Width(rt.Rect());
    // Unlike the height test, this includes the ancestors, so x is the node's centre measured from
    // the root's centre.
    const float x = rt.Rect().AnchoredPosition().x + OffsetToRoot(rt).x;
    return std::fabs(x) + w > c.x + w / 2.0f;
}

}  // namespace Vantry::Generic
