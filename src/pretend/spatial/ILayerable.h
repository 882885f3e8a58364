#pragma once

#include "pretend/IComponent.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// An object drawn in front of those that stand higher on the screen.
class ILayerable : public virtual IComponent {
public:
    virtual Platform::Node* LayerArea() const = 0;
    // The height of the object's foot line.
    virtual float Pivot() const = 0;
    // Draws the object in front of its siblings.
    virtual void SortLayer() = 0;
    // Lets go of the area when its node is being freed.
    virtual void ForgetArea(const Platform::Node& node) = 0;
};

}  // namespace Vantry::Pretend
