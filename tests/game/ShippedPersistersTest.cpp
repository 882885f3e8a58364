/*
 * Loads an engine from a scene text and checks that its persisters write their save files to the
 * data folder at once, then that a changed sound volume reaches the file through SaveAll. The
 * files are read back as raw text, so the key order and number format are checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourPersister.h"
#include "pretend/PtdPersister.h"
#include "testkit/HeadlessWorld.h"

namespace Vantry::Pretend {
namespace {

const char* const kEngineScene = R"({"nodes": [
  {"name": "Engine", "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@PersistersSystem"]}]}
]})";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The system template as shipped: an engine made from a scene file sets up the persisters, and the save
// files exist before the first frame.
TEST(PersistersSystemTest, EngineSceneCreatesTheSaveFiles) {
    Scour::Testing::HeadlessWorld world;
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    const auto file = world.DataFolder() / PtdPersister::kFileName;
    const auto cleaning = world.DataFolder() / Ostrel::Cleaning::ScourPersister::filename;
    // Both files must be missing beforehand, otherwise their presence after loading would prove
    // nothing.
    ASSERT_FALSE(std::filesystem::exists(file));
    ASSERT_FALSE(std::filesystem::exists(cleaning));

    std::string error;
    ASSERT_TRUE(world.LoadSceneText(kEngineScene, &error)) << error;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadAll(cleaning), R"({"m_lastCleanedScene":""})");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check that leaves the later fields open.
    EXPECT_EQ(text.str().rfind(R"({"m_stopRateGame":false,"m_soundVolume":1.0,)", 0), 0u) << text.str();

    Core::VantryEngine* engine = Core::VantryEngine::Instance();
    ASSERT_NE(engine, nullptr);
    auto* persisters = engine->GetSystem<Core::GamePersisters>();
    ASSERT_NE(persisters, nullptr);
    PtdPersister* ptd = persisters->GetPersister<PtdPersister>();
    ASSERT_NE(ptd, nullptr);
    EXPECT_EQ(ptd->GetPath(), file);

    world.Step(2, 0.125f);
    ptd->SetSoundVolume(0.5f);
    persisters->SaveAll();
    std::ifstream again(file, std::ios::binary);
    std::stringstream saved;
    saved << again.rdbuf();
    // The comma belongs to the search, so that a value such as 0.55 would not match.
    EXPECT_NE(saved.str().find(R"("m_soundVolume":0.5,)"), std::string::npos) << saved.str();
}

}  // namespace
}  // namespace Vantry::Pretend
