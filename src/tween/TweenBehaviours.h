#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Tween {

// The tween components, by the names scene files use.
void RegisterTweenBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Tween
