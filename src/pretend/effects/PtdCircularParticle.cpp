/*
 * Moves one node around a circle by turning an angle into a position. InitParticle has to come
 * first: it stores the node's rectangle and image, works out the starting place and hides the
 * node. OnStart and OnStop then switch movement and visibility together, and UpdateParticle moves
 * the node only in between.
 */
#include "pretend/effects/PtdCircularParticle.h"

#include <cmath>
#include <numbers>

#include "platform/Image.h"
#include "platform/LayoutRect.h"
#include "platform/Node.h"

namespace Vantry::Pretend {

void PtdCircularParticle::InitParticle(Platform::Node* /*area*/, float angle, float radius, float speed) {
    m_rectTransform = &GetNode().Rect();
    m_image = GetNode().GetImage();
    m_angle = angle;
    m_radius = radius;
    m_speed = speed;
    m_originalPos = GetPosByAngle();
    m_isAnimating = false;
    GetNode().SetActive(false);
    m_rectTransform->SetAnchoredPosition(m_originalPos);
}

void PtdCircularParticle::UpdateParticle(float dt) {
    if (!m_isAnimating || m_rectTransform == nullptr) {
        return;
    }
    // Kept within one turn so that a ring left running keeps its precision.
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // The remainder keeps its sign, so a negative speed gives angles down to minus one turn, which
    // cosine and sine handle just as well.
    m_angle = std::fmod(m_angle + m_speed * dt, kTurn);
    m_rectTransform->SetAnchoredPosition(GetPosByAngle());
}

void PtdCircularParticle::ResetParticle() {
    if (m_rectTransform != nullptr) {
        m_rectTransform->SetAnchoredPosition(m_originalPos);
    }
}

void PtdCircularParticle::OnStart() {
    ResetParticle();
    m_isAnimating = true;
    GetNode().SetActive(true);
    if (m_image != nullptr) {
        m_image->SetAlpha(1.0f);
    }
}

void PtdCircularParticle::OnStop() {
    m_isAnimating = false;
    GetNode().SetActive(false);
    if (m_image != nullptr) {
        m_image->SetAlpha(0.0f);
    }
}

// The result is relative to the node's anchor: a quarter turn at radius 100 gives about (0, 100).
Platform::Vector2 PtdCircularParticle::GetPosByAngle() const {
    return {std::cos(m_angle) * m_radius, std::sin(m_angle) * m_radius};
}

}  // namespace Vantry::Pretend
