#include "pretend/spatial/CAllignable.h"

#include <cmath>

#include "platform/Node.h"
#include "util/MathExtensions.h"

namespace Vantry::Pretend {

namespace {
float GlideTime(float time) {
    return std::isfinite(time) && time > 0.0f ? time : 0.0f;
}
}  // namespace

CAllignable::CAllignable(Platform::Node& rt, Vector2 end, float time)
    : m_rectTransform(&rt), m_start(rt.Rect().AnchoredPosition()), m_end(end), m_timer(GlideTime(time)) {
    // A glide from a place that is no number would stay no number all the way: start at the slot instead.
    if (!std::isfinite(m_start.x) || !std::isfinite(m_start.y)) {
        m_start = m_end;
    }
}

float CAllignable::Fraction() const {
    // A glide of no length is done however little time passed (never 0 / 0).
    if (m_timer.Data().Max() <= 0.0f) {
        return 1.0f;
    }
    const float f = m_timer.GetPercentage();
    return std::isfinite(f) ? Generic::MathExtensions::Clamp(f, 0.0f, 1.0f) : 1.0f;
}

void CAllignable::Forget(std::vector<CAllignable>& units, const Platform::Node& node) {
    std::erase_if(units, [&](const CAllignable& u) { return u.m_rectTransform == &node; });
}

void CAllignable::Arrange(float dt) {
    m_timer.UpdateTimer(dt);
    const float f = Fraction();
    // The end exactly, not the end as the interpolation rounds it.
    m_rectTransform->Rect().SetAnchoredPosition(f >= 1.0f ? m_end : Vector2::Lerp(m_start, m_end, f));
}

}  // namespace Vantry::Pretend
