#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// Registers the collider, gravity, ground and layer behaviour types for scene files.
void RegisterSpatialBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
