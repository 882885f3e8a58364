#include "game/GameBehaviours.h"

#include "core/CoreBehaviours.h"
#include "game/ScourTitleBounce.h"
#include "platform/BehaviourRegistry.h"

namespace Ostrel::Cleaning {

void RegisterGameBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<ScourTitleBounce>();
}

void RegisterAllBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    RegisterGameBehaviours(registry);
}

}  // namespace Ostrel::Cleaning
