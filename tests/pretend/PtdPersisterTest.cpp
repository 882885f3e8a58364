/*
 * Checks how the pretend-play save data is created, loaded, repaired and written back, using real
 * files in the data folder of a headless world. A test that needs a file writes it first and then
 * calls Start, which builds the node tree and initialises the persister from what is on disk.
 * After that it changes values through the persister, calls SaveAll and compares the text in the
 * folder. Records are passed around as shared pointers, so several tests depend on an object and
 * the persister seeing the same data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/GamePersisters.h"
#include "platform/Node.h"
#include "pretend/PtdPersister.h"
#include "testkit/HeadlessWorld.h"

namespace Vantry::Pretend {
namespace {

using Core::GamePersisters;
using Platform::LogLevel;
using Platform::Node;

// Compared with the file as exact text, so key order, the missing whitespace and the number format
// 1.0 all count. The temporary store has no key here because it is not saved.
const char* const kDefaultFile =
    R"({"m_stopRateGame":false,"m_soundVolume":1.0,"m_bgmVolume":1.0,"m_sceneData":[],)"
    R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";

// A fresh data folder and a persister set over it, as the engine would make one.
struct Rig {
    std::filesystem::path File(const std::string& name = PtdPersister::kFileName) const {
        return world.DataFolder() / name;
    }
    // A file that does not exist reads as an empty string, because nothing can be streamed from a
    // failed open. Binary mode keeps the bytes as they are for the exact comparisons.
    std::string Read(const std::string& name = PtdPersister::kFileName) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole content. Call it before Start when the persister is meant to load the
    // text.
    void WriteFile(const std::string& content, const std::string& name = PtdPersister::kFileName) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << content;
    }
    // A persister set with one pretend-play persister below it, initialised as the engine would.
    PtdPersister& Start() {
        // The raw pointers are taken before the root is moved into the stage, since root is null
        // afterwards. They stay valid because moving a unique_ptr does not move the node it owns.
        auto root = std::make_unique<Node>("Persisters");
        m_system = &root->AddBehaviour<GamePersisters>();
        m_ptd = &root->AddChild(std::make_unique<Node>("Ptd"))->AddBehaviour<PtdPersister>();
        world.GetStage().AddRoot(std::move(root));
        m_system->InitSystem();
        return *m_ptd;
    }
    // Start must have run first; m_system is null until then.
    void SaveAll() { m_system->SaveAll(); }

    Scour::Testing::HeadlessWorld world;
    // Neither pointer owns anything: the nodes belong to the stage of the world above.
    GamePersisters* m_system = nullptr;
    PtdPersister* m_ptd = nullptr;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own world and folder.
// A test that needs a second world makes a local Rig.
class PtdPersisterTest : public ::testing::Test, public Rig {};

TEST_F(PtdPersisterTest, FreshDataFolderGetsTheDefaultFile) {
    PtdPersister& p = Start();
    EXPECT_EQ(Read(), kDefaultFile);
    EXPECT_TRUE(world.Rt().GetLog().Contains("ptd data doesnt exist, create new", LogLevel::Info));
    EXPECT_EQ(p.GetPath(), File());
    EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(p.BGMVolume(), 1.0f);
    EXPECT_FALSE(p.StopRateGame());
    EXPECT_EQ(p.GetRecord().id, "rec");
    EXPECT_EQ(p.GetProcessedRecord().id, "processed_rec");
    EXPECT_EQ(p.GetTemp().id, "temporary");
    // No scene has been set yet, so there is no current scene and no list in which to look up an
    // object.
    EXPECT_EQ(p.CurrentScene(), nullptr);
    EXPECT_EQ(p.GetObjectData("Cup"), nullptr);
    EXPECT_EQ(m_system->GetPersister<PtdPersister>(), &p);
}

TEST_F(PtdPersisterTest, HandWrittenFileLoadsWithExtraAndMissingKeysAndCaseVariedIds) {
    // Unknown keys are passed over at any depth and absent ones keep their defaults: without
    // m_bgmVolume the volume is 1.0, and m_records without an id is still called rec.
    WriteFile(R"({"m_soundVolume":0.25,"m_unknown":{"deep":[1,2,{"x":null}]},)"
              R"("m_sceneData":[{"m_sceneId":"Bathroom","junk":true,"m_saveables":[)"
              R"({"id":"Cup","kv":[{"k":"x","v":"10"},{"k":"active0","v":"1"}]},)"
              R"({"id":"cup","kv":[{"k":"y","v":"4"}]}]},)"
              R"({"m_sceneId":"bathroom","m_saveables":[{"id":"Soap"}]}],)"
              R"("m_records":{"kv":[{"k":"ev_bath_clean","v":"1"}]}})");
    PtdPersister& p = Start();
    EXPECT_FALSE(world.Rt().GetLog().Contains("create new", LogLevel::Info));
    EXPECT_FLOAT_EQ(p.SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(p.BGMVolume(), 1.0f);
    EXPECT_EQ(p.GetRecord().id, "rec");
    ASSERT_EQ(p.GetRecord().Count(), 1u);
    EXPECT_EQ(p.GetProcessedRecord().id, "processed_rec");

    // Case ignored, and of two equal ids the last entry is taken.
    p.SetSceneData("BATHROOM");
    ASSERT_NE(p.CurrentScene(), nullptr);
    EXPECT_EQ(p.CurrentScene()->m_sceneId, "bathroom");
    ASSERT_NE(p.GetObjectData("SOAP"), nullptr);
    EXPECT_EQ(p.Data().m_sceneData.size(), 2u);

    // Even the exact spelling of the first entry leads to the last one, so scene ids get no
    // preference for an exact match, unlike object ids.
    p.SetSceneData("Bathroom");
    EXPECT_EQ(p.CurrentScene()->m_sceneId, "bathroom");
    // An unknown scene is added as an empty entry, which takes the list from 2 to 3.
    p.SetSceneData("Kitchen");
    EXPECT_EQ(p.Data().m_sceneData.size(), 3u);
    EXPECT_TRUE(p.CurrentScene()->m_saveables.empty());
}

TEST_F(PtdPersisterTest, ObjectsWhoseIdsDifferInCaseGetTheirOwnRecords) {
    WriteFile(R"({"m_sceneData":[{"m_sceneId":"Bath","m_saveables":[)"
              R"({"id":"Cup","kv":[{"k":"x","v":"10"}]},{"id":"cup","kv":[{"k":"x","v":"20"}]}]}]})");
    PtdPersister& p = Start();
    p.SetSceneData("Bath");
    // The lower-case id is asked for first although Cup stands first in the list: an exact id must
    // win over an earlier one that differs in case.
    const auto lower = p.GetObjectData("cup");
    const auto upper = p.GetObjectData("Cup");
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(lower->id, "cup");
    EXPECT_EQ(upper->id, "Cup");
    // Both records are taken now; a third object of that name gets none rather than a shared one.
    EXPECT_EQ(p.GetObjectData("CUP"), nullptr);

    // A new scene start hands the records out again; with no exact id the case-varied one is found.
    p.SetSceneData("bath");
    const auto shouted = p.GetObjectData("CUP");
    ASSERT_NE(shouted, nullptr);
    EXPECT_EQ(shouted->id, "Cup");
    // The same pointer as before the second SetSceneData, so a scene start makes the records
    // available again without replacing them.
    EXPECT_EQ(p.GetObjectData("cup"), lower);
    // This record went to CUP above, and a record is handed out once per scene start, even when
    // the id now matches exactly.
    EXPECT_EQ(p.GetObjectData("Cup"), nullptr);
}

TEST_F(PtdPersisterTest, SceneSaveRoundTripsSharedRecords) {
    PtdPersister& p = Start();
    p.SetSceneData("Garden");
    auto rake = std::make_shared<SaveObjectData>("Rake");
    rake->InsertPair(KVData(SaveKeys::PosX, 12));
    ASSERT_TRUE(p.SetObjectData(rake));
    p.GetRecord().InsertPair(KVData("ev_garden", "1"));
    p.GetTemp().AddPair(KVData("ev_temp", "1"));
    p.SetSoundVolume(0.5f);
    SaveAll();

    // The object keeps writing into the record it shares with the persister.
    rake->InsertPair(KVData(SaveKeys::PosY, -3));
    SaveAll();
    // The temporary store carries the id temporary, so finding that word would mean the store had
    // been written to the file.
    EXPECT_EQ(Read().find("temporary"), std::string::npos);

    // A second world with its own folder, given the first one's file text, stands for the next run
    // of the game.
    Rig again;
    again.WriteFile(Read());
    PtdPersister& q = again.Start();
    EXPECT_FLOAT_EQ(q.SoundVolume(), 0.5f);
    EXPECT_EQ(q.GetTemp().Count(), 0u);
    EXPECT_EQ(q.GetRecord().Count(), 1u);
    q.SetSceneData("garden");
    const auto loaded = q.GetObjectData("Rake");
    ASSERT_NE(loaded, nullptr);
    // The value -3 was put into rake after SetObjectData and without a second call to it, so it
    // reaches the file only if the persister holds the same record and not a copy.
    int y = 0;
    EXPECT_TRUE(loaded->TryGetInt("y", y));
    EXPECT_EQ(y, -3);

    // A scene save rebuilds the list from the objects that are still saveable.
    q.ClearSaveables();
    EXPECT_TRUE(q.CurrentScene()->m_saveables.empty());
    EXPECT_TRUE(q.SetObjectData(loaded));
    EXPECT_FALSE(q.SetObjectData(nullptr));
    // Flushing drops the scenes and the records but keeps the settings: the volume is still 0.5
    // and the emptied record store keeps its id.
    q.FlushSaveObjects();
    EXPECT_TRUE(q.Data().m_sceneData.empty());
    EXPECT_EQ(q.GetRecord().Count(), 0u);
    EXPECT_EQ(q.GetRecord().id, "rec");
    EXPECT_FLOAT_EQ(q.SoundVolume(), 0.5f);
    EXPECT_EQ(q.CurrentScene(), nullptr);
    // Without a current scene there is no list to add to, so even a valid record is refused until
    // SetSceneData is called again.
    EXPECT_FALSE(q.SetObjectData(loaded));
}

TEST_F(PtdPersisterTest, VolumesStayWithinRange) {
    WriteFile(R"({"m_soundVolume":7.5,"m_bgmVolume":-1,"m_stopRateGame":true})");
    PtdPersister& p = Start();
    // Both values from the file end at 1.0. For the volume of -1 this means that a negative number
    // is not clamped to 0.
    EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(p.BGMVolume(), 1.0f);
    EXPECT_TRUE(p.StopRateGame());
    p.SetBGMVolume(0.3f);
    // NaN must leave the earlier 0.3 in place.
    p.SetBGMVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(p.BGMVolume(), 0.3f);
    p.SetSoundVolume(2.0f);
    EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f);
}

// The name is printed with each failed check to tell which file was being tried. The content is a
// std::string because one case contains a zero byte.
struct BadFileCase {
    const char* name;
    std::string content;
};

// Each content has to be rejected as a whole. The garbage case passes its length of 18 explicitly,
// since it starts with a zero byte at which a plain C string would end. The last case opens 200000
// arrays, enough to exhaust the stack of a reader that recurses without a depth limit.
const BadFileCase kBadFiles[] = {
    {"truncated", R"({"m_stopRateGame":false,"m_soundVolume":0.5,"m_sceneData":[{"m_sceneId":"Ba)"},
    {"garbage", std::string("\x00\xff\xfeGIF89a not json", 18)},
    {"empty", ""},
    {"array at the top", "[1,2,3]"},
    {"nested without end", R"({"m_soundVolume":0.5,"m_sceneData":)" + std::string(200000, '[') + "]]]}"},
};

TEST_F(PtdPersisterTest, BadFilesAreKeptAsideAndDefaultsUsed) {
    for (const BadFileCase& c : kBadFiles) {
        // A new Rig for each case keeps the log counts at 1 and lets the number of the kept file
        // start at 1 again.
        Rig t;
        t.WriteFile(c.content);
        PtdPersister& p = t.Start();
        const auto& log = t.world.Rt().GetLog();
        EXPECT_EQ(log.Count("is unreadable"), 1) << c.name;
        EXPECT_EQ(log.Count(t.File().string()), 1) << c.name;
        // The copy kept aside must have the same bytes as the rejected file, including the zero
        // byte.
        EXPECT_EQ(t.Read(std::string(PtdPersister::kFileName) + ".corrupt.1"), c.content) << c.name;
        EXPECT_EQ(t.Read(), kDefaultFile) << c.name;
        EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(p.BGMVolume(), 1.0f) << c.name;
        // The game goes on.
        t.world.Step(2, 0.125f);
        p.SetSceneData("Bath");
        EXPECT_NE(p.CurrentScene(), nullptr) << c.name;
    }
}

// One bad value skips only the record around it: every other room, record and volume is kept, the damaged
// file is kept aside and what was read is written in its place.
TEST_F(PtdPersisterTest, ADamagedFileKeepsEverythingElse) {
    // Four values are wrong here: the sound volume is a string, the v of Cup's x is a number, one
    // scene id is a number and the kv of m_records is a string.
    const std::string damaged =
        R"({"m_soundVolume":"loud","m_bgmVolume":0.5,"m_sceneData":[)"
        R"({"m_sceneId":"Bath","m_saveables":[{"id":"Cup","kv":[{"k":"x","v":10},{"k":"y","v":"4"}]},)"
        R"({"id":"Towel","kv":[{"k":"x","v":"7"}]}]},{"m_sceneId":5},{"m_sceneId":"Hall","m_saveables":[]}],)"
        R"("m_records":{"id":"rec","kv":"none"},"m_processedRecords":{"id":"done","kv":[{"k":"ev_a","v":"1"}]}})";
    WriteFile(damaged);
    PtdPersister& p = Start();
    EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(p.BGMVolume(), 0.5f);
    // Three entries are in the file and the one with id 5 is dropped, so Hall moves from index 2
    // to index 1.
    ASSERT_EQ(p.Data().m_sceneData.size(), 2u);
    p.SetSceneData("Bath");
    auto cup = p.GetObjectData("Cup");
    ASSERT_NE(cup, nullptr);
    int y = 0;
    EXPECT_TRUE(cup->TryGetInt("y", y));
    EXPECT_EQ(y, 4);
    // Only y is left: the x pair was skipped because its v is the number 10 and not a string,
    // while Cup itself stays.
    EXPECT_EQ(cup->Count(), 1u);
    auto towel = p.GetObjectData("Towel");
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(towel->Count(), 1u);
    EXPECT_EQ(p.Data().m_sceneData[1].m_sceneId, "Hall");
    EXPECT_EQ(p.GetRecord().Count(), 0u);
    EXPECT_EQ(p.GetProcessedRecord().Count(), 1u);
    EXPECT_EQ(Read(std::string(PtdPersister::kFileName) + ".corrupt.1"), damaged);
    EXPECT_NE(Read().find(R"("m_bgmVolume":0.5)"), std::string::npos) << Read();
    const auto& log = world.Rt().GetLog();
    // The paths in the log count positions in the file, so m_sceneData[1] there is the dropped
    // entry, not Hall, which has index 1 after loading. Each message must appear exactly once.
    for (const char* part :
         {"skipped m_soundVolume", "skipped m_sceneData[0].m_saveables[0].kv[0]",
          "skipped m_sceneData[1] (m_sceneData[1].m_sceneId: expected a string)",
          "skipped m_records (m_records.kv: expected an array)", "the rest of it loaded"}) {
        EXPECT_EQ(log.Count(part), 1) << part;
    }
}

// A crash after the temporary file was written but before it replaced the save leaves both on disk: the
// old save is what the next run reads, and the next save goes through.
TEST_F(PtdPersisterTest, InterruptedSaveLeavesTheOldFileReadable) {
    const std::string old =
        R"({"m_soundVolume":0.75,"m_records":{"id":"rec","kv":[{"k":"ev_old","v":"1"}]}})";
    WriteFile(old);
    // The first 40 characters end right after the colon of m_soundVolume, before its value, so the
    // temporary file is not valid JSON.
    WriteFile(std::string(kDefaultFile).substr(0, 40), std::string(PtdPersister::kFileName) + ".tmp");
    PtdPersister& p = Start();
    EXPECT_FLOAT_EQ(p.SoundVolume(), 0.75f);
    EXPECT_EQ(p.GetRecord().Count(), 1u);
    // Loading a readable file must not rewrite it, even though keys such as m_bgmVolume are
    // absent.
    EXPECT_EQ(Read(), old);
    p.SetSoundVolume(0.5f);
    SaveAll();
    EXPECT_NE(Read().find(R"("m_soundVolume":0.5)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File(std::string(PtdPersister::kFileName) + ".tmp")));
}

// A folder at the old temporary name once failed every save of the run.
TEST_F(PtdPersisterTest, AFolderAtTheTemporaryNameDoesNotStopSaves) {
    PtdPersister& p = Start();
    // The inner folder makes the outer one non-empty, so a plain remove or a rename over it fails
    // and the save has to get by without that name.
    std::filesystem::create_directories(File(std::string(PtdPersister::kFileName) + ".tmp") / "blocked");
    p.SetSoundVolume(0.1f);
    SaveAll();
    EXPECT_NE(Read().find(R"("m_soundVolume":0.1)"), std::string::npos) << Read();
    EXPECT_FALSE(world.Rt().GetLog().Contains("could not be written", LogLevel::Warning));
}

// A save that cannot complete (here a folder stands where the file goes) reports it and leaves what is there.
TEST_F(PtdPersisterTest, FailedSaveKeepsWhatWasThere) {
    PtdPersister& p = Start();
    // The file made by Start has to go first, because a folder cannot be created where a file
    // stands.
    std::filesystem::remove(File());
    std::filesystem::create_directories(File() / "blocked");
    p.SetSoundVolume(0.1f);
    SaveAll();
    EXPECT_TRUE(std::filesystem::is_directory(File() / "blocked"));
    EXPECT_TRUE(world.Rt().GetLog().Contains("could not be written", LogLevel::Warning));
}

}  // namespace
}  // namespace Vantry::Pretend
