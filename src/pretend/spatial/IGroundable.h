#pragma once

#include "platform/Rect.h"
#include "pretend/IComponent.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class IGravityable;

// A surface a falling object can land on.
class IGroundable : public virtual IComponent {
public:
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
    // The surface's rectangle against the root; none-sized when it has no area.
    virtual Platform::Rect GroundRect() const = 0;
    // Lets go of the surface when its node is being freed.
    virtual void ForgetArea(const Platform::Node& node) = 0;
};

}  // namespace Vantry::Pretend
