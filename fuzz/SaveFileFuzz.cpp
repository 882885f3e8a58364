// The bytes are the save file SCOUR_SAVE_FILE and the game starts on them. A file that does not load is
// set aside byte for byte; whatever the game then saves starts the game again and saves the same bytes.
#include <filesystem>
#include <string>

#include "FuzzWorld.h"
#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "rateprompt/RatePersister.h"

namespace {

using Scour::Fuzzing::Fail;
using Scour::Fuzzing::ReadAll;
using Scour::Fuzzing::WriteAll;

const char* const kEngineScene = R"({"nodes": [
  {"name": "Engine", "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@PersistersSystem", "@CrossPromoSystem", "@RateGameSystem"]}]}
]})";

// Starts the game on `bytes` as the save file, saves everything and gives back the save file then.
std::string StartAndSave(const std::string& bytes, bool mustLoad) {
    Scour::Fuzzing::GameWorld world;
    const auto file = world.DataFolder() / SCOUR_SAVE_FILE;
    WriteAll(file, bytes);
    if (!world.LoadSceneText(kEngineScene)) {
        Fail("the engine scene does not load");
    }
    world.Step(1, 0.1f);
    Scour::Fuzzing::CheckSetAside(world.DataFolder(), SCOUR_SAVE_FILE, bytes, mustLoad);
    auto* engine = Vantry::Core::VantryEngine::Instance();
    auto* persisters = engine != nullptr ? engine->GetSystem<Vantry::Core::GamePersisters>() : nullptr;
    if (persisters == nullptr) {
        Fail("the engine has no persisters");
    }
    // The rate prompt's count is never read below zero, whatever the file says.
    if (auto* rate = persisters->GetPersister<RateGameSystem::RatePersister>();
        rate && rate->RateGameCount() < 0) {
        Fail("a play count below zero was read");
    }
    persisters->SaveAll();
    const auto saved = ReadAll(file);
    if (!saved) {
        Fail("no save file after saving");
    }
    return *saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string first = StartAndSave(Scour::Fuzzing::AsText(data, size), false);
    const std::string second = StartAndSave(first, true);
    if (first != second) {
        Fail("saved, loaded and saved again differs:\n" + first + "\n" + second);
    }
    return 0;
}
