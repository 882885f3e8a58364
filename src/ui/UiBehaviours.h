#pragma once

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Vantry::UI {

// Registers the screen, navigator, link-button and mask behaviour types for scene files.
void RegisterUiBehaviours(Platform::BehaviourRegistry& registry);

}  // namespace Vantry::UI
