#pragma once

#include "pretend/IComponentController.h"

namespace Vantry::Pretend {

class IGameController;

// Falling and landing after a release. No ground kind exists yet, so it keeps no component and nothing
// falls.
class PtdGroundController : public IComponentController {
public:
    explicit PtdGroundController(IGameController& gameController) : m_gameController(&gameController) {}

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
