#pragma once

#include "platform/Behaviour.h"

namespace Vantry::UI {

// Clips its node's children to the node's rectangle.
class UIMask : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(UIMask)

    void Start() override;
};

}  // namespace Vantry::UI
