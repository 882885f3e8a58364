#pragma once

#include "pretend/PtdIdleController.h"

namespace Vantry::Pretend {

class IGameController;

// Falling and landing after a release. No ground kind exists yet, so it keeps no component and nothing
// falls.
class PtdGroundController : public PtdIdleController {
public:
    explicit PtdGroundController(IGameController& gameController) : m_gameController(&gameController) {}

    IGameController* GameController() const { return m_gameController; }

private:
    IGameController* m_gameController;
};

}  // namespace Vantry::Pretend
