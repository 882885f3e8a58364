#pragma once

#include "pretend/IComponent.h"

namespace Vantry::Pretend {

// A component that brings its destroyed object back, driven by the destruction controller.
class IRespawnable : public virtual IComponent {
public:
    // The return has been started and its animation runs.
    virtual bool HasRespawned() const = 0;
    virtual void SetHasRespawned(bool respawned) = 0;
    // Advances the return; true while its animation still runs.
    virtual bool Respawn(float dt) = 0;
};

}  // namespace Vantry::Pretend
