/*
 * Registers the behaviour types of the promotion feature with the registry it is given, one call
 * per type; a new behaviour needs its own line here before scene files can name it.
 */
#include "crosspromo/CrossPromoBehaviours.h"

#include "crosspromo/BannerIcon.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/PopupIcon.h"
#include "crosspromo/PtdShowCrossPromoPopUp.h"
#include "platform/BehaviourRegistry.h"

namespace CrossPromo {

void RegisterCrossPromoBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<CrossPromoManager>();
    registry.Register<CrossPromoPersister>();
    registry.Register<CrossPromoBanner>();
    registry.Register<CrossPromoPopup>();
    registry.Register<BannerIcon>();
    registry.Register<PopupIcon>();
    registry.Register<PtdShowCrossPromoPopUp>();
}

}  // namespace CrossPromo
