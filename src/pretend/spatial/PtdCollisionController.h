#pragma once

#include "pretend/PtdIdleController.h"

namespace Vantry::Pretend {

class IGameController;

// Collision tests after a release. No collider kind exists yet, so it keeps no component and a released
// object gets no collision check.
class PtdCollisionController : public PtdIdleController {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(&gameController) {}

    IGameController* GameController() const { return m_gameController; }

private:
    IGameController* m_gameController;
};

}  // namespace Vantry::Pretend
