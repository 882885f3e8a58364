#include "pretend/logic/LogicBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/logic/PtdActivator.h"
#include "pretend/logic/PtdArrayable.h"
#include "pretend/logic/PtdCloneable.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdPuzzleable.h"
#include "pretend/logic/PtdRandomNumber.h"
#include "pretend/logic/PtdStackCloner.h"
#include "pretend/logic/PtdTapCloneable.h"
#include "pretend/logic/PtdTapCloneableCore.h"
#include "pretend/logic/PtdTextable.h"
#include "pretend/logic/PtdToggleActive.h"

namespace Vantry::Pretend {

void RegisterLogicBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdCloneable>();
    registry.Register<PtdTapCloneableCore>();
    registry.Register<PtdTapCloneable>();
    registry.Register<PtdStackCloner>();
    registry.Register<PtdArrayable>();
    registry.Register<PtdCounter>();
    registry.Register<PtdRandomNumber>();
    registry.Register<PtdPuzzleable>();
    registry.Register<PtdActivator>();
    registry.Register<PtdToggleActive>();
    registry.Register<PtdTextable>();
}

}  // namespace Vantry::Pretend
