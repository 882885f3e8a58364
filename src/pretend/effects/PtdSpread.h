#pragma once

#include <memory>
#include <vector>

#include "pretend/effects/PtdParticle.h"
#include "tween/MoveData.h"

namespace Vantry::Tween {
class CTweenMove;
class ITween;
}  // namespace Vantry::Tween

namespace Vantry::Pretend {

// A drop that flies from the centre straight out to a random end point near or past the edge of the area,
// and fades there.
class PtdSpread : public PtdParticle {
public:
    VANTRY_BEHAVIOUR(PtdSpread)

    PtdSpread();
    ~PtdSpread() override;

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateMove(float dt) override;
    void OnInitTimerShow() override;
    void OnDone() override;
    void ResetParticle() override;

    Platform::Vector2 Target() const { return {m_targetX, m_targetY}; }
    // Seconds of the flight under way.
    float FlightTime() const { return m_flightTime; }

private:
    // A draw of [range1, range2), negated half the time.
    float GetRandomTarget(int range1, int range2) { return static_cast<float>(SignedNext(range1, range2)); }
    // Starts the flight to the end point. The one move tween of the particle is played again each cycle.
    void InitTween();

    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    std::vector<Tween::MoveData> m_moveData;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    float m_flightTime = 0.0f;
    // The tweens that advance while the particle plays.
    std::vector<Tween::ITween*> m_tweens;
};

}  // namespace Vantry::Pretend
