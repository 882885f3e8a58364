#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// The pretend-play behaviours, by the names scene files use.
void RegisterPretendBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
