/*
 * Registers the recorder behaviours together with the core ones in a single call, and defines the
 * journal pointers, which stay null until a test sets them.
 */
#include "core/CoreRecorder.h"

#include "core/CoreBehaviours.h"

namespace Scour::Testing {

Journal* RecordingSystem::s_journal = nullptr;
Journal* RecordingController::s_journal = nullptr;

void RegisterRecorders(Vantry::Platform::BehaviourRegistry& registry) {
    Vantry::Core::RegisterCoreBehaviours(registry);
    registry.Register<RecordingSystem>();
    registry.Register<DerivedSystem>();
    registry.Register<RecordingController>();
    registry.Register<OtherController>();
    registry.Register<Inert>();
}

}  // namespace Scour::Testing
