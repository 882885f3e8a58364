#include "pretend/RuntimeBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdSystem.h"

namespace Vantry::Pretend {

void RegisterRuntimeBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdObject>();
    registry.Register<PtdGameController>();
    registry.Register<PtdSystem>();
}

}  // namespace Vantry::Pretend
