#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Ostrel::Cleaning {

// The behaviours of the game shell.
void RegisterGameBehaviours(Vantry::Platform::BehaviourRegistry& registry);
// Every behaviour type of the game and its framework: what scene files may name.
void RegisterAllBehaviours(Vantry::Platform::BehaviourRegistry& registry);

}  // namespace Ostrel::Cleaning
