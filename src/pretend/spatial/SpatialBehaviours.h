#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// Registers the spatial behaviour types (colliders, gravity, ground, layers, movers, rows, stacks, sticking
// and attaching) for scene files.
void RegisterSpatialBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
