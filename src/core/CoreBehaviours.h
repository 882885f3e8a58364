#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Core {

// The engine and scene-starter behaviours, by the names scene files use.
void RegisterCoreBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Core
