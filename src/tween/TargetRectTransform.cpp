/*
 * Turns layout positions, angles and scales into lists of tween values and back. The static
 * helpers do the work on whatever rectangle they are given; the members call them with the
 * rectangle taken from the node at construction. Reading replaces the whole output list, and
 * writing expects the values in the order reading gives them.
 */
#include "tween/TargetRectTransform.h"

#include "platform/Node.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Tween {

using Generic::RectTransformExtensions;

// Rect() gives a reference, so the pointer is not null and the members use it unchecked.
TargetRectTransform::TargetRectTransform(Platform::Node& go) : m_rectTransform(&go.Rect()) {}

void TargetRectTransform::ReadMove(const Platform::LayoutRect& rt, TweenValues& out) {
    const Platform::Vector2 p = RectTransformExtensions::Pos(rt);
    out = TweenValues{p.x, p.y};
}

// Unlike the other two writers, leaves the list's length to the extension it calls.
void TargetRectTransform::WriteMove(Platform::LayoutRect& rt, const TweenValues& values) {
    RectTransformExtensions::SetPos(rt, values.Span());
}

void TargetRectTransform::ReadRotation(const Platform::LayoutRect& rt, TweenValues& out) {
    out = TweenValues{RectTransformExtensions::Rotation(rt)};
}

void TargetRectTransform::WriteRotation(Platform::LayoutRect& rt, const TweenValues& values) {
    // Guards index 0: an empty list keeps the current angle.
    if (!values.Empty()) {
        RectTransformExtensions::SetRotation(rt, values[0]);
    }
}

void TargetRectTransform::ReadScale(const Platform::LayoutRect& rt, TweenValues& out) {
    const Platform::Vector2 s = RectTransformExtensions::Scale(rt);
    out = TweenValues{s.x, s.y};
}

void TargetRectTransform::WriteScale(Platform::LayoutRect& rt, const TweenValues& values) {
    // Needs both x and y: a list of one value changes nothing rather than scaling one axis.
    if (values.Size() >= 2) {
        RectTransformExtensions::SetScale(rt, Platform::Vector2(values[0], values[1]));
    }
}

TweenMoveData& TargetRectTransform::GetTargetData(TweenMoveData& data) {
    ReadMove(*m_rectTransform, data.TargetData);
    return data;
}

void TargetRectTransform::SetTargetData(const TweenMoveData& data) {
    WriteMove(*m_rectTransform, data.TargetData);
}

TweenRotationData& TargetRectTransform::GetTargetData(TweenRotationData& data) {
    ReadRotation(*m_rectTransform, data.TargetData);
    return data;
}

void TargetRectTransform::SetTargetData(const TweenRotationData& data) {
    WriteRotation(*m_rectTransform, data.TargetData);
}

TweenScaleData& TargetRectTransform::GetTargetData(TweenScaleData& data) {
    ReadScale(*m_rectTransform, data.TargetData);
    return data;
}

void TargetRectTransform::SetTargetData(const TweenScaleData& data) {
    WriteScale(*m_rectTransform, data.TargetData);
}

}  // namespace Vantry::Tween
