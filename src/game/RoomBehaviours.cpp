/*
 * Enters the listed behaviour types in the registry it is given, one call per type, so another
 * behaviour for this group needs both its header above and its own line in the function.
 */
#include "game/RoomBehaviours.h"

#include "game/ScourHintHand.h"
#include "game/ScourKeepMarks.h"
#include "game/ScourKeepShown.h"
#include "game/ScourPlayButton.h"
#include "game/ScourRowLayout.h"
#include "game/ScourRubLook.h"
#include "game/ScourStateSprite.h"
#include "platform/BehaviourRegistry.h"

namespace Ostrel::Cleaning {

void RegisterRoomBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<ScourPlayButton>();
    registry.Register<ScourHintHand>();
    registry.Register<ScourRubLook>();
    registry.Register<ScourStateSprite>();
    registry.Register<ScourKeepShown>();
    registry.Register<ScourKeepMarks>();
    registry.Register<ScourRowLayout>();
}

}  // namespace Ostrel::Cleaning
