#include "pretend/effects/PtdConfetti.h"

#include <algorithm>
#include <cmath>

namespace Vantry::Pretend {

void PtdConfetti::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 1.0f;
    SetShowDelay(Range(1, 1));
    SetSpeed(Range(20, 50), Range(70, 400));
}

void PtdConfetti::ResetParticle() {
    const Platform::Vector2 size = AreaSize();
    m_bottom = -size.y / 2.0f - kBelowArea;
    const float x = static_cast<float>(SignedNext(0, Round(size.x / 2.0f)));
    // Above the top edge; an area lower than the gap still starts the piece above it.
    const float y = static_cast<float>(m_rand.Next(30, Round(size.y)) + Round(size.y / 2.0f));
    SetPosition({x, y});
    m_speedY = std::max(static_cast<float>(m_rand.Next(m_speedYRange.min, m_speedYRange.max)), kMinFallSpeed);
    m_speedR = static_cast<float>(SignedNext(100, 200));
    SetRotation(0.0f);
    SetXTargetAndSpeed();
}

void PtdConfetti::SetXTargetAndSpeed() {
    float offset = static_cast<float>(m_rand.Next(300, 600));
    m_speedX = static_cast<float>(m_rand.Next(m_speedXRange.min, m_speedXRange.max));
    if (m_rand.Next(1, 3) == 1) {
        offset = -offset;
        m_speedX = -m_speedX;
    }
    m_targetX = Position().x + offset;
}

void PtdConfetti::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    StartShowDelay();
}

void PtdConfetti::OnShow() {
    PtdParticle::OnShow();
    SetAlpha(1.0f);
}

void PtdConfetti::UpdateMove(float dt) {
    Platform::Vector2 pos = Position();
    pos.y -= m_speedY * dt;
    SetRotation(m_speedR * dt + static_cast<float>(Round(Rotation())));
    // The piece heads for its target whatever the sign of its speed, and snaps onto it when this step
    // would reach or pass it.
    const float step = std::fabs(m_speedX * dt);
    const float toTarget = m_targetX - pos.x;
    const bool passed = std::fabs(toTarget) <= step;
    if (passed) {
        pos.x = m_targetX;
    } else {
        pos.x += toTarget > 0.0f ? step : -step;
    }
    SetPosition(pos);
    if (passed) {
        SetXTargetAndSpeed();
    }
    if (pos.y < m_bottom) {
        OnHide();
    }
}

}  // namespace Vantry::Pretend
