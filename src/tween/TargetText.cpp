/*
 * Shows tweened numbers, colours and alphas on a node's text. Without a text, setters do nothing
 * and getters return the record unchanged. Numbers go through FormatWhole, which gives a whole
 * number for any float.
 */
#include "tween/TargetText.h"

#include <cmath>
#include <limits>

#include "platform/Node.h"
#include "platform/Text.h"
#include "util/ImageExtensions.h"

namespace Vantry::Tween {

TargetText::TargetText(Platform::Node& go) : m_text(go.GetText()) {}

std::string TargetText::FormatWhole(float value) {
    // NaN and the infinities have no whole value, and casting them to an integer is undefined.
    if (!std::isfinite(value)) {
        return "0";
    }
    const double rounded = std::round(static_cast<double>(value));
    // About half the range of long long, so the casts below fit: 1e19 shows as
    // 4611686018427387904.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<long long>::max() / 2);
    if (std::fabs(rounded) > kLimit) {
        return std::to_string(static_cast<long long>(std::copysign(kLimit, rounded)));
    }
    // The integer cast drops the sign of zero: -0.4 rounds to -0.0 and prints as 0.
    const auto whole = static_cast<long long>(rounded);
    return std::to_string(whole);
}

void TargetText::SetTargetData(const TweenNumberData& data) {
    if (m_text != nullptr && !data.TargetData.Empty()) {
        m_text->SetString(FormatWhole(data.TargetData[0]));
    }
}

TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    if (m_text != nullptr) {
        const Platform::Color c = m_text->GetColor();
        data.TargetData = TweenValues{c.r, c.g, c.b, c.a};
    }
    return data;
}

void TargetText::SetTargetData(const TweenColorData& data) {
    if (m_text != nullptr) {
        m_text->SetColor(Generic::ImageExtensions::WithChannels(m_text->GetColor(), data.TargetData.Span()));
    }
}

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    if (m_text != nullptr) {
        data.TargetData = TweenValues{m_text->Alpha()};
    }
    return data;
}

void TargetText::SetTargetData(const TweenFadeData& data) {
    if (m_text != nullptr && !data.TargetData.Empty()) {
        m_text->SetAlpha(data.TargetData[0]);
    }
}

}  // namespace Vantry::Tween
