#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// Registers the drag, tap, press and scroll behaviour types for scene files.
void RegisterInputBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
