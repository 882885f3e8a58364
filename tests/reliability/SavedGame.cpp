/*
 * Starts a game on a chosen folder and reads that folder back, so that a test can compare the
 * running state with the file on disk. The constructor loads a one-node scene, steps it once and
 * then fetches the persisters from the engine. The two static functions need no running game and
 * look straight at the folder.
 */
#include "reliability/SavedGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/JsonDataSerializer.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "pretend/PtdPersisterData.h"

namespace Scour::Testing {

namespace {
const char* const kEngineScene = R"({"nodes": [
  {"name": "Engine", "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@PersistersSystem"]}]}
]})";
}  // namespace

SavedGame::SavedGame(const std::filesystem::path& folder) : m_world({1280, 800}, {}, folder) {
    // Registered before the load, because the scene text names its behaviour by type and the
    // loader works from this registry.
    Ostrel::Cleaning::RegisterAllBehaviours(m_world.Rt().Registry());
    std::string error;
    EXPECT_TRUE(m_world.LoadSceneText(kEngineScene, &error)) << error;
    m_world.Step(1, 0.1f);
    auto* engine = Vantry::Core::VantryEngine::Instance();
    m_persisters = engine != nullptr ? engine->GetSystem<Vantry::Core::GamePersisters>() : nullptr;
    m_ptd = m_persisters != nullptr ? m_persisters->GetPersister<Vantry::Pretend::PtdPersister>() : nullptr;
    // A missing engine or a missing persister collection also ends here, since each lookup passes
    // the null on. The process stops because Ptd() and Persisters() dereference these pointers
    // unchecked.
    if (m_ptd == nullptr) {
        ADD_FAILURE() << "the engine has no pretend-play persister";
        std::abort();
    }
}

std::optional<float> SavedGame::SavedVolume(const std::filesystem::path& folder) {
    // Read as it is: the game's storage would tidy the folder first.
    std::ifstream in(folder / Vantry::Pretend::PtdPersister::kFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Vantry::Pretend::PtdPersisterData data;
    // A file that did not open leaves `in` failed, so the parse is skipped and the result is
    // empty, as for text that does not parse.
    if (!in || !Vantry::Core::JsonDataSerializer::FromText(text.str(), data)) {
        return std::nullopt;
    }
    return data.m_soundVolume;
}

std::string SavedGame::Leftovers(const std::filesystem::path& folder) {
    std::string out;
    std::error_code ec;
    // With `ec` given, a folder that cannot be opened yields no entries instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The game's own files: the two saves, the rate prompt's record and the promotion cache.
        const bool own = name == "ptddata.txt" || name == "cleaning.txt" || name == "ratedata.txt" ||
                         name == "crosspromo.txt" || name == "crosspromo";
        if (!own && name.find(".corrupt") == std::string::npos) {
            out += name + " ";
        }
    }
    return out;
}

}  // namespace Scour::Testing
