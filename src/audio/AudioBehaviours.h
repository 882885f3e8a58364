#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::Audio {

// The audio system, its managers and players, by the names scene files use.
void RegisterAudioBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::Audio
