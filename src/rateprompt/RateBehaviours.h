#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace RateGameSystem {

// The rate system, its persister and its two components, by the names scene files use.
void RegisterRateBehaviours(Vantry::Platform::BehaviourRegistry& registry);

}  // namespace RateGameSystem
