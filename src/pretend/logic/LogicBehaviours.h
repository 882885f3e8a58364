#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Pretend {

// Registers the object-logic behaviour types (cloning, pools, destruction, sequences, pictures, counters,
// numbers, puzzles, activation, text) for scene files.
void RegisterLogicBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Pretend
