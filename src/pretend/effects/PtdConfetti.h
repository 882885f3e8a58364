#pragma once

#include "pretend/effects/PtdParticle.h"

namespace Vantry::Pretend {

// A piece that falls from above the area, spinning and swaying from side to side, and fades once it has
// fallen out below the area.
class PtdConfetti : public PtdParticle {
public:
    VANTRY_BEHAVIOUR(PtdConfetti)

    // A slower fall, or none, or a rise, would keep the burst going for ever.
    static constexpr float kMinFallSpeed = 10.0f;
    // How far below the area a piece falls before it fades.
    static constexpr float kBelowArea = 30.0f;

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateMove(float dt) override;
    void OnInitTimerShow() override;
    void OnShow() override;
    void ResetParticle() override;

    float TargetX() const { return m_targetX; }

private:
    // Picks the next place to sway to and the speed to get there.
    void SetXTargetAndSpeed();

    float m_targetX = 0.0f;
    // Where the piece starts to fade: below the area as it was when the piece was reset.
    float m_bottom = 0.0f;
};

}  // namespace Vantry::Pretend
