#pragma once

#include "platform/Rect.h"
#include "pretend/IComponent.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// What the ground controller needs of a falling object.
class IGravityable : public virtual IComponent {
public:
    // The rectangle tested against grounds, as it is now (centre-based, against the root).
    virtual Platform::Rect GroundBound() const = 0;
    // The ground bound swept by the last fall step, from where it was before the step to where it is now,
    // so that a fast fall cannot pass through a thin ground.
    virtual Platform::Rect FallBound() const = 0;
    virtual bool ShouldFall() const = 0;
    // Either way the fall state starts afresh: a new fall from rest, or an ended one at rest.
    virtual void SetShouldFall(bool shouldFall) = 0;
    virtual bool BeganLanded() const = 0;
    // Setting it starts the touch-down: a bounce, a push back onto the screen, or nothing.
    virtual void SetBeganLanded(bool beganLanded) = 0;
    virtual void OnFalling(float dt) = 0;
    // One step of landing; true when the landing is complete.
    virtual bool HasGrounded(float dt) = 0;
    // After a step that went through `ground`, puts the object back on its top edge.
    virtual void SettleOn(const Platform::Rect& ground) = 0;
    // Whether the object has reached the bottom edge of the screen.
    virtual bool IsAtScreenBottom() const = 0;
    // Lets go of the ground-test area when its node is being freed.
    virtual void ForgetArea(const Platform::Node& node) = 0;
};

}  // namespace Vantry::Pretend
