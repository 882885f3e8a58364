#pragma once

#include "pretend/effects/PtdParticle.h"

namespace Vantry::Pretend {

// A drop thrown up from the centre that falls back, fading after one second.
class PtdSplash : public PtdParticle {
public:
    VANTRY_BEHAVIOUR(PtdSplash)

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateMove(float dt) override;
    void OnInitTimerShow() override;
    void OnShow() override;
    void ResetParticle() override;

    float Gravity() const { return m_gravity; }

private:
    // Decrease of the vertical speed per update.
    float m_gravity = 0.0f;
};

}  // namespace Vantry::Pretend
