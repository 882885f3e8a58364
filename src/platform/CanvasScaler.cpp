/*
 * Works out one scale from the screen size and the reference resolution, then sizes and places the
 * canvas node so that it covers the screen at that scale.
 */
#include "platform/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/Node.h"

namespace Vantry::Platform {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // A size of zero or less would lead to a division by zero or a logarithm without a usable
    // value.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    const float sx = screen.x / m_referenceResolution.x;
    const float sy = screen.y / m_referenceResolution.y;
    switch (m_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so that matching halfway treats doubling and halving alike.
    const float m = std::clamp(m_match, 0.0f, 1.0f);
    // With sx at 2, sy at 0.5 and m at 0.5 the logarithms cancel out and the scale is 1, where a
    // plain average would give 1.25.
    return std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
}

void CanvasScaler::Apply(Node& node, Vector2 screen) const {
    const float s = ScaleFor(screen);
    auto& rt = node.Rect();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetLocalRotation(0);
    rt.SetLocalScale({s, s});
    // Both anchors sit on one point, so this is the full size: a 1600 by 1200 screen at scale 2
    // gives 800 by 600 units.
    rt.SetSizeDelta(screen / s);
    rt.SetAnchoredPosition(screen / 2.0f);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("referenceResolution", m_referenceResolution);
    v.Field("matchMode", m_matchMode);
    v.Field("match", m_match);
}

}  // namespace Vantry::Platform
