/*
 * Names the spatial behaviour types to the registry it is given, one call per type.
 */
#include "pretend/spatial/SpatialBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/spatial/PtdAllignable.h"
#include "pretend/spatial/PtdAttachable.h"
#include "pretend/spatial/PtdCollider.h"
#include "pretend/spatial/PtdGravityable.h"
#include "pretend/spatial/PtdGroundable.h"
#include "pretend/spatial/PtdLayerable.h"
#include "pretend/spatial/PtdMovable.h"
#include "pretend/spatial/PtdObjectMover.h"
#include "pretend/spatial/PtdStackable.h"
#include "pretend/spatial/PtdStickable.h"

namespace Vantry::Pretend {

// Register takes nothing but the type, so each class has its header included above. A further
// spatial behaviour needs both its include and a line here before this function makes it known to
// the registry.
void RegisterSpatialBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdCollider>();
    registry.Register<PtdObjectMover>();
    registry.Register<PtdMovable>();
    registry.Register<PtdAllignable>();
    registry.Register<PtdStackable>();
    registry.Register<PtdGravityable>();
    registry.Register<PtdGroundable>();
    registry.Register<PtdLayerable>();
    registry.Register<PtdStickable>();
    registry.Register<PtdAttachable>();
}

}  // namespace Vantry::Pretend
