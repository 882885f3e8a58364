#pragma once

#include "pretend/PtdIdleController.h"

namespace Vantry::Pretend {

class IGameController;

// Respawns destroyed objects. No respawnable kind exists yet, so it keeps no component.
class PtdDestructionController : public PtdIdleController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(&gameController) {}

    IGameController* GameController() const { return m_gameController; }

private:
    IGameController* m_gameController;
};

}  // namespace Vantry::Pretend
