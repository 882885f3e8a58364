/*
 * Fades a particle in and out at a random spot by changing its alpha in UpdateMove, which also
 * ends the cycle through OnHide. ResetParticle prepares each cycle.
 */
#include "pretend/effects/PtdTwinkle.h"

namespace Vantry::Pretend {

void PtdTwinkle::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 0.0f;
    SetShowDelay(Range(0, 250));
    SetSpeed(Range(11, 11), Range(11, 11));
    m_speed = static_cast<float>(m_speedXRange.min) / 100.0f;
}

void PtdTwinkle::ResetParticle() {
    // The last cycle left the speed negative. Without this reset the first update would fall below
    // zero and hide the particle at once.
    m_speed = static_cast<float>(m_speedXRange.min) / 100.0f;
    const Platform::Vector2 size = AreaSize();
    const int h = static_cast<int>(size.y / 2.0f);
    const int w = static_cast<int>(size.x / 2.0f);
    m_posY = static_cast<float>(SignedNext(0, h));
    m_posX = static_cast<float>(SignedNext(0, w));
    SetPosition({m_posX, m_posY});
    SetScale(static_cast<float>(m_rand.Next(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(m_rand.Next(0, 360)));
    SetAlpha(0.0f);
}

void PtdTwinkle::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    StartShowDelay();
}

void PtdTwinkle::UpdateMove(float /*dt*/) {
    // Per update, not per second: the fade follows the frame rate.
    float alpha = Alpha() + m_speed;
    // With a step of 0.11, the tenth update reaches 1.10, is cut to 1 and turns the sign; ten more
    // bring it below zero and hide it.
    if (alpha >= 1.0f) {
        alpha = 1.0f;
        m_speed = -m_speed;
    } else if (alpha <= 0.0f) {
        OnHide();
        alpha = 0.0f;
    }
    SetAlpha(alpha);
}

}  // namespace Vantry::Pretend
