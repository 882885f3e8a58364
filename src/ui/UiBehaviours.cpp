/*
 * Hands the UI behaviour classes to the registry in one call; a new class needs its own Register
 * line to be included here.
 */
#include "ui/UiBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "ui/CScreen.h"
#include "ui/CScreenManager.h"
#include "ui/ScreenNavigator.h"
#include "ui/UIMask.h"
#include "ui/UrlButton.h"

namespace Vantry::UI {

void RegisterUiBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<CScreenManager>();
    registry.Register<CScreen>();
    registry.Register<ScreenNavigator>();
    registry.Register<UIMask>();
    registry.Register<UrlButton>();
}

}  // namespace Vantry::UI
