#pragma once

#include "pretend/effects/PtdParticle.h"

namespace Vantry::Pretend {

// A sparkle at a random place in the area that brightens and dims once, by a fixed step per update.
class PtdTwinkle : public PtdParticle {
public:
    VANTRY_BEHAVIOUR(PtdTwinkle)

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateMove(float dt) override;
    void OnInitTimerShow() override;
    void ResetParticle() override;

    float Speed() const { return m_speed; }

private:
    float m_posX = 0.0f;
    float m_posY = 0.0f;
    // Alpha change per update; its sign turns at full brightness.
    float m_speed = 0.0f;
};

}  // namespace Vantry::Pretend
