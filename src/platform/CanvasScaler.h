#pragma once

#include "platform/EnumCount.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class FieldVisitor;
class Node;

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
template <>
inline constexpr int kEnumCount<ScreenMatchMode> = 3;

// Makes its node the root canvas: the node covers the screen, and its scale maps layout units to pixels so
// that the reference resolution fits the screen by the match mode.
class CanvasScaler {
public:
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_referenceResolution = r; }
    ScreenMatchMode MatchMode() const { return m_matchMode; }
    void SetMatchMode(ScreenMatchMode m) { m_matchMode = m; }
    // 0 matches the width, 1 the height (MatchWidthOrHeight only).
    float Match() const { return m_match; }
    void SetMatch(float m) { m_match = m; }

    // Scale factor for a screen of that size in pixels.
    float ScaleFor(Vector2 screen) const;
    // Places the node over a screen of that size.
    void Apply(Node& node, Vector2 screen) const;

    void Fields(FieldVisitor& v);

private:
    Vector2 m_referenceResolution{1280, 800};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.5f;
};

}  // namespace Vantry::Platform
