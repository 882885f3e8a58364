#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Ostrel::Cleaning {

// The shell behaviours of the title's play button and of the rooms.
void RegisterRoomBehaviours(Vantry::Platform::BehaviourRegistry& registry);

}  // namespace Ostrel::Cleaning
