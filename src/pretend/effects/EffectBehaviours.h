#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// Registers the effect behaviour types (particles and rings, sound and tween reactions, painting, stamps)
// for scene files.
void RegisterEffectBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
