/*
 * Gives the dust kind its ranges and motion, on top of the delay, fade and loop cycle that
 * PtdParticle runs.
 */
#include "pretend/effects/PtdDust.h"

namespace Vantry::Pretend {

void PtdDust::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    // The base call already runs ResetParticle, before the ranges below are set; the reset in
    // OnInitTimerShow at the start of each cycle draws the values that play.
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 4.0f;
    SetShowDelay(Range(0, 60));
    SetSpeed(Range(1, 40), Range(20, 80));
    m_speedDistance = 0.0f;
}

void PtdDust::ResetParticle() {
    const Platform::Vector2 size = AreaSize();
    const int halfW = Round(size.x / 2.0f);
    const int halfH = Round(size.y / 2.0f);
    const float x = static_cast<float>(m_rand.Next(-halfW, halfW));
    const float y = static_cast<float>(m_rand.Next(-halfH, halfH));
    SetPosition({x, y});
    m_speedX = static_cast<float>(SignedNext(m_speedXRange.min, m_speedXRange.max));
    m_speedY = -static_cast<float>(m_rand.Next(m_speedYRange.min, m_speedYRange.max));
    m_speedDistance = static_cast<float>(m_rand.Next(2, 8));
    SetScale(static_cast<float>(m_rand.Next(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(m_rand.Next(0, 360)));
    SetAlpha(0.0f);
}

void PtdDust::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    StartShowDelay();
}

void PtdDust::OnShow() {
    PtdParticle::OnShow();
    // Whole seconds: the hundredths are divided away on purpose.
    StartTimer(static_cast<float>(m_rand.Next(100, 400) / 100));
}

void PtdDust::UpdateMove(float dt) {
    const Platform::Vector2 pos = Position();
    SetPosition({pos.x + m_speedX * dt, pos.y + m_speedY * dt});
    // Added per update, not scaled by dt: from -50 with a step of 5, m_speedY reaches 0 after ten
    // updates and then turns positive.
    m_speedY += m_speedDistance;
}

}  // namespace Vantry::Pretend
