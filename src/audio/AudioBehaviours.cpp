/*
 * Hands the audio behaviour types to the registry, one call per type; a further type that scenes
 * name needs its own call.
 */
#include "audio/AudioBehaviours.h"

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/BehaviourRegistry.h"

namespace Vantry::Audio {

void RegisterAudioBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<AudioSystem>();
    registry.Register<SfxManager>();
    registry.Register<BgmManager>();
    registry.Register<CSound>();
}

}  // namespace Vantry::Audio
