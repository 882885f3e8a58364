#pragma once

#include "pretend/IComponent.h"

namespace Vantry::Pretend {

// A component its object updates every frame, active or not.
class IUpdateableComponent : public virtual IComponent {
public:
    virtual void UpdateComponent(float dt) = 0;
};

}  // namespace Vantry::Pretend
