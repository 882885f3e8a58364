#pragma once

#include "pretend/IComponentController.h"

namespace Vantry::Pretend {

// A component controller whose kind of component does not exist yet: it keeps none and does nothing, so a
// scene runs without it.
class PtdIdleController : public IComponentController {
public:
    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& /*comp*/) override {}
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float /*dt*/) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}
};

}  // namespace Vantry::Pretend
