#pragma once

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdParticleController;

// What a particle offers to the controller that owns it.
class IParticle {
public:
    virtual ~IParticle() = default;
    virtual void InitParticle(PtdParticleController& controller, Platform::Node* area) = 0;
    virtual void UpdateParticle(float dt) = 0;
    virtual void ResetParticle() = 0;
    virtual void OnInitTimerShow() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace Vantry::Pretend
