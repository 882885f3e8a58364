/*
 * Enters the object-logic component types into the behaviour registry, so that scene files can use
 * them. One call fills the registry, and nothing is kept here afterwards.
 */
#include "pretend/logic/LogicBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/logic/PtdActivator.h"
#include "pretend/logic/PtdArrayable.h"
#include "pretend/logic/PtdCloneable.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdDestroyer.h"
#include "pretend/logic/PtdPoolable.h"
#include "pretend/logic/PtdPuzzleable.h"
#include "pretend/logic/PtdRandomNumber.h"
#include "pretend/logic/PtdResourceLoadable.h"
#include "pretend/logic/PtdRespawnable.h"
#include "pretend/logic/PtdSelection.h"
#include "pretend/logic/PtdSelectionWithContainer.h"
#include "pretend/logic/PtdSequential.h"
#include "pretend/logic/PtdStackCloner.h"
#include "pretend/logic/PtdTapCloneable.h"
#include "pretend/logic/PtdTapCloneableCore.h"
#include "pretend/logic/PtdTextable.h"
#include "pretend/logic/PtdToggleActive.h"

namespace Vantry::Pretend {

// Related types are listed separately: PtdTapCloneableCore and PtdTapCloneable each have their own
// line. Register takes the type as a template argument, so a new behaviour needs its header
// included above as well as a line here.
void RegisterLogicBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdCloneable>();
    registry.Register<PtdTapCloneableCore>();
    registry.Register<PtdTapCloneable>();
    registry.Register<PtdStackCloner>();
    registry.Register<PtdPoolable>();
    registry.Register<PtdResourceLoadable>();
    registry.Register<PtdDestroyer>();
    registry.Register<PtdRespawnable>();
    registry.Register<PtdSequential>();
    registry.Register<PtdSelection>();
    registry.Register<PtdSelectionWithContainer>();
    registry.Register<PtdArrayable>();
    registry.Register<PtdCounter>();
    registry.Register<PtdRandomNumber>();
    registry.Register<PtdPuzzleable>();
    registry.Register<PtdActivator>();
    registry.Register<PtdToggleActive>();
    registry.Register<PtdTextable>();
}

}  // namespace Vantry::Pretend
