#include "pretend/spatial/SpatialBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/spatial/PtdCollider.h"

namespace Vantry::Pretend {

void RegisterSpatialBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdCollider>();
}

}  // namespace Vantry::Pretend
