// A scene file is installed as the current scene and played for a moment: frames, taps, a drag with two
// fingers, the save key and the save of every persister.
#include "FuzzWorld.h"
#include "core/GamePersisters.h"
#include "core/VantryEngine.h"

using Vantry::Platform::Key;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scour::Fuzzing::GameWorld world;
    if (!world.LoadSceneText(Scour::Fuzzing::AsText(data, size))) {
        return 0;
    }
    world.Step(2, 0.1f);
    world.Tap({640, 400});
    world.Tap({100, 700});
    world.Drag({300, 300}, {900, 500}, 3);
    world.Backend().Down({200, 200}, 1);
    world.Drag({1000, 200}, {-50, 900}, 2, 2);
    world.Backend().Up({200, 200}, 1);
    world.Backend().PressKey(Key::S);
    world.Step(2, 0.5f);
    if (auto* engine = Vantry::Core::VantryEngine::Instance()) {
        if (auto* persisters = engine->GetSystem<Vantry::Core::GamePersisters>()) {
            persisters->SaveAll();
        }
    }
    return 0;
}
