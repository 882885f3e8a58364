/*
 * Adds GamePersisters to the registry it is given, and keeps no state itself.
 */
#include "core/PersisterBehaviours.h"

#include "core/GamePersisters.h"
#include "platform/BehaviourRegistry.h"

namespace Vantry::Core {

void RegisterPersisterBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<GamePersisters>();
}

}  // namespace Vantry::Core
