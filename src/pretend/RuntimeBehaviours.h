#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// The pretend-play runtime's behaviours (objects, the game controller, the system, records, navigation), by
// the names scene files use.
void RegisterRuntimeBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
