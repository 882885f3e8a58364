/*
 * Fills a registry with the behaviour types of the game and its framework. RegisterAllBehaviours
 * is the complete list: it calls the registration function of one module after another and ends
 * with RegisterGameBehaviours, which adds the shell's own types and the room types. Neither
 * function keeps any state; the registry passed in receives everything.
 */
#include "game/GameBehaviours.h"

#include "audio/AudioBehaviours.h"
#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "crosspromo/CrossPromoBehaviours.h"
#include "game/LobbyController.h"
#include "game/PianoGameController.h"
#include "game/PianoGameScreenController.h"
#include "game/PianoKey.h"
#include "game/PtdRotationMimic.h"
#include "game/PtdTweensController.h"
#include "game/RoomBehaviours.h"
#include "game/ScourAutoScrollList.h"
#include "game/ScourClearTemporaryData.h"
#include "game/ScourHintGlow.h"
#include "game/ScourMenu.h"
#include "game/ScourMenuButton.h"
#include "game/ScourPersister.h"
#include "game/ScourRecordCleanedScene.h"
#include "game/ScourSystem.h"
#include "game/ScourTitleBounce.h"
#include "game/ScourTrackCleanedScene.h"
#include "platform/BehaviourRegistry.h"
#include "pretend/PretendBehaviours.h"
#include "pretend/RuntimeBehaviours.h"
#include "pretend/effects/EffectBehaviours.h"
#include "pretend/input/InputBehaviours.h"
#include "pretend/logic/LogicBehaviours.h"
#include "pretend/spatial/SpatialBehaviours.h"
#include "rateprompt/RateBehaviours.h"
#include "tween/TweenBehaviours.h"
#include "ui/UiBehaviours.h"

namespace Ostrel::Cleaning {

// A type is named only by its template argument, so its header has to be included above. A new
// behaviour of the shell needs a line here, or scene files cannot name it.
void RegisterGameBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<ScourTitleBounce>();
    registry.Register<PtdTweensController>();
    registry.Register<PtdRotationMimic>();
    registry.Register<ScourSystem>();
    registry.Register<ScourMenu>();
    registry.Register<ScourMenuButton>();
    registry.Register<ScourPersister>();
    registry.Register<ScourRecordCleanedScene>();
    registry.Register<ScourTrackCleanedScene>();
    registry.Register<ScourClearTemporaryData>();
    registry.Register<LobbyController>();
    registry.Register<ScourAutoScrollList>();
    registry.Register<PianoGameController>();
    registry.Register<PianoKey>();
    registry.Register<PianoGameScreenController>();
    registry.Register<ScourHintGlow>();
    // The room types have a list of their own. It is called from here so that a caller of this
    // function alone gets them too.
    RegisterRoomBehaviours(registry);
}

// Already includes RegisterGameBehaviours, so calling both on one registry would register the
// shell's types twice.
void RegisterAllBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    Vantry::Core::RegisterPersisterBehaviours(registry);
    Vantry::Audio::RegisterAudioBehaviours(registry);
    Vantry::Tween::RegisterTweenBehaviours(registry);
    // The Pretend types are split over several functions by area, such as input, spatial, effects
    // and logic; a new type belongs in the function of its area rather than in this list.
    Vantry::Pretend::RegisterPretendBehaviours(registry);
    Vantry::Pretend::RegisterRuntimeBehaviours(registry);
    Vantry::Pretend::RegisterInputBehaviours(registry);
    Vantry::Pretend::RegisterSpatialBehaviours(registry);
    Vantry::UI::RegisterUiBehaviours(registry);
    Vantry::Pretend::RegisterEffectBehaviours(registry);
    Vantry::Pretend::RegisterLogicBehaviours(registry);
    CrossPromo::RegisterCrossPromoBehaviours(registry);
    RateGameSystem::RegisterRateBehaviours(registry);
    RegisterGameBehaviours(registry);
}

}  // namespace Ostrel::Cleaning
