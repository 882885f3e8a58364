/*
 * Moves a drop under a simple gravity, in cycles that each begin with ResetParticle drawing new
 * speeds, size and angle. UpdateMove then applies those speeds, and OnShow sets the timer for the
 * visible time.
 */
#include "pretend/effects/PtdSplash.h"

namespace Vantry::Pretend {

void PtdSplash::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 4.0f;
    SetShowDelay(Range(0, 300));
    SetSpeed(Range(0, 180), Range(220, 400));
    m_gravity = 0.0f;
}

void PtdSplash::ResetParticle() {
    SetPosition({0.0f, 0.0f});
    m_speedX = static_cast<float>(SignedNext(m_speedXRange.min, m_speedXRange.max));
    m_speedY = static_cast<float>(m_rand.Next(m_speedYRange.min, m_speedYRange.max));
    m_gravity = static_cast<float>(m_rand.Next(10, 20));
    SetScale(static_cast<float>(m_rand.Next(90, 100)) / 100.0f);
    SetRotation(static_cast<float>(m_rand.Next(0, 360)));
    SetAlpha(0.0f);
}

void PtdSplash::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    StartShowDelay();
}

void PtdSplash::OnShow() {
    PtdParticle::OnShow();
    // Whole seconds, which for this range is always one.
    StartTimer(static_cast<float>(m_rand.Next(100, 200) / 100));
}

void PtdSplash::UpdateMove(float dt) {
    const Platform::Vector2 pos = Position();
    SetPosition({pos.x + m_speedX * dt, pos.y + m_speedY * dt});
    // Taken off once per update and not scaled by dt: with a speed of 300 and a gravity of 15 the
    // drop stops rising after 20 updates, whatever the frame rate.
    m_speedY -= m_gravity;
}

}  // namespace Vantry::Pretend
