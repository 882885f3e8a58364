/*
 * Registers PtdPersister with the behaviour registry, so that scene files can name it.
 */
#include "pretend/PretendBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/PtdPersister.h"

namespace Vantry::Pretend {

void RegisterPretendBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdPersister>();
}

}  // namespace Vantry::Pretend
