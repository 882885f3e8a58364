#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Core {

// The persister-set behaviour, by the name scene files use.
void RegisterPersisterBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Core
