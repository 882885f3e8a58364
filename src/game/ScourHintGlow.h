#pragma once

#include "platform/Behaviour.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"

namespace Ostrel::Cleaning {

// A soft light that breathes behind something a child should try, instead of words the child cannot read
// yet. It goes out for good once its target has been moved from where it lay at the start (the child has
// found the sponge) or taken away, or when something else switches its node off (the title's bubble on its
// first tap). A target that is not under the glow when the scene starts has been moved on an earlier visit:
// no glow then; nor over a tool whose drags are switched off, as a finished one that went back to its place.
class ScourHintGlow : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourHintGlow)

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    // The node whose first move puts the glow out; none to leave that to others.
    Vantry::Platform::Node* m_target = nullptr;
    // How far the glow grows and shrinks, as a share of its size.
    float m_pulse = 0.12f;
    // Seconds of one breath.
    float m_period = 1.2f;

private:
    float m_time = 0.0f;
    Vantry::Platform::Vector2 m_targetStart;
    bool m_targetGone = false;
    Vantry::Platform::FreeListener m_freed;
};

}  // namespace Ostrel::Cleaning
