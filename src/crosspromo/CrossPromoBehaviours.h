#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace CrossPromo {

// The promotion system, its persister, views, icons and the popup component, by the names scene files use.
void RegisterCrossPromoBehaviours(Vantry::Platform::BehaviourRegistry& registry);

}  // namespace CrossPromo
