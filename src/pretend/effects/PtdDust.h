#pragma once

#include "pretend/effects/PtdParticle.h"

namespace Vantry::Pretend {

// A puff scattered over the area that sinks briefly, then rises ever faster, and fades after one, two or
// three whole seconds.
class PtdDust : public PtdParticle {
public:
    VANTRY_BEHAVIOUR(PtdDust)

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateMove(float dt) override;
    void OnInitTimerShow() override;
    void OnShow() override;
    void ResetParticle() override;

    float SpeedDistance() const { return m_speedDistance; }

private:
    // Change of the vertical speed per update.
    float m_speedDistance = 0.0f;
};

}  // namespace Vantry::Pretend
