#include "game/GameBehaviours.h"

#include "audio/AudioBehaviours.h"
#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "game/PtdRotationMimic.h"
#include "game/PtdTweensController.h"
#include "game/RoomBehaviours.h"
#include "game/ScourTitleBounce.h"
#include "platform/BehaviourRegistry.h"
#include "pretend/PretendBehaviours.h"
#include "pretend/RuntimeBehaviours.h"
#include "pretend/effects/EffectBehaviours.h"
#include "pretend/input/InputBehaviours.h"
#include "pretend/spatial/SpatialBehaviours.h"
#include "tween/TweenBehaviours.h"
#include "ui/UiBehaviours.h"

namespace Ostrel::Cleaning {

void RegisterGameBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<ScourTitleBounce>();
    registry.Register<PtdTweensController>();
    registry.Register<PtdRotationMimic>();
    RegisterRoomBehaviours(registry);
}

void RegisterAllBehaviours(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    Vantry::Core::RegisterPersisterBehaviours(registry);
    Vantry::Audio::RegisterAudioBehaviours(registry);
    Vantry::Tween::RegisterTweenBehaviours(registry);
    Vantry::Pretend::RegisterPretendBehaviours(registry);
    Vantry::Pretend::RegisterRuntimeBehaviours(registry);
    Vantry::Pretend::RegisterInputBehaviours(registry);
    Vantry::Pretend::RegisterSpatialBehaviours(registry);
    Vantry::UI::RegisterUiBehaviours(registry);
    Vantry::Pretend::RegisterEffectBehaviours(registry);
    RegisterGameBehaviours(registry);
}

}  // namespace Ostrel::Cleaning
