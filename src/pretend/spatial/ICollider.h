#pragma once

#include <vector>

#include "pretend/IComponent.h"
#include "pretend/spatial/ColliderRecords.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class OnCollideData;

// What the collision controller needs of a collider: its areas, whether it is switched on, and whether a
// contact fires one of its triggers. A mixin beside the active-component base, not a second copy of it.
class ICollider : public virtual IComponent {
public:
    virtual const std::vector<ColliderData>& Colliders() const = 0;
    virtual bool IsColliderActive() const = 0;
    // True when a trigger accepted the contact (its event is then sent).
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
    // Lets go of an area whose node is being freed.
    virtual void ForgetArea(const Platform::Node& node) = 0;
};

}  // namespace Vantry::Pretend
