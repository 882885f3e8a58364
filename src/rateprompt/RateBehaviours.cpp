/*
 * Enters the manager, the persister and the two components into the registry it is given; a
 * further behaviour of this feature needs its own line here.
 */
#include "rateprompt/RateBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "rateprompt/PtdRateGameCounter.h"
#include "rateprompt/PtdShowRateGame.h"
#include "rateprompt/RateGameManager.h"
#include "rateprompt/RatePersister.h"

namespace RateGameSystem {

void RegisterRateBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<RateGameManager>();
    registry.Register<RatePersister>();
    registry.Register<PtdRateGameCounter>();
    registry.Register<PtdShowRateGame>();
}

}  // namespace RateGameSystem
