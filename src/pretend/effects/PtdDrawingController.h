#pragma once

#include "pretend/IComponentController.h"

namespace Vantry::Pretend {

// Hands the drawing tool of a dragged object to the canvases. No canvas kind exists yet, so it keeps no
// component.
class PtdDrawingController : public IComponentController {
public:
    PtdDrawingController() = default;

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& /*comp*/) override {}
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float /*dt*/) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}
};

}  // namespace Vantry::Pretend
