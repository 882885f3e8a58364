/*
 * Registers the engine and scene-starter types with the registry the caller passes in, keeping
 * nothing itself.
 */
#include "core/CoreBehaviours.h"

#include "core/SceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/BehaviourRegistry.h"

namespace Vantry::Core {

void RegisterCoreBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<VantryEngine>();
    registry.Register<SceneStarter>();
}

}  // namespace Vantry::Core
