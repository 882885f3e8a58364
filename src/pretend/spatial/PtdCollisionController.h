#pragma once

#include "pretend/IComponentController.h"

namespace Vantry::Pretend {

class IGameController;

// Collision tests after a release. No collider kind exists yet, so it keeps no component and a released
// object gets no collision check.
class PtdCollisionController : public IComponentController {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(&gameController) {}

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& /*comp*/) override {}
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float /*dt*/) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}

    IGameController* GameController() const { return m_gameController; }

private:
    IGameController* m_gameController;
};

}  // namespace Vantry::Pretend
