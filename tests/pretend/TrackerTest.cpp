/*
 * Checks the components that watch recorded values and send events about them: one fires when a
 * number reaches a threshold, the other sends a stored string as an event. GameRun holds one run
 * of the game, from loading a scene to tearing down its world. The tests set values in the
 * persister's stores, broadcast the event that starts a check, and read from the journal what the
 * probe on Ear heard. The first test carries the save file from one run into a second one to show
 * what survives a restart.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "pretend/GameControllerScene.h"
#include "pretend/PtdPersister.h"

using namespace Vantry;
using Pretend::BaseSenderEv;
using Pretend::PtdPersister;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::ProbeJournal;
using Scour::Testing::RuntimeScene;

namespace {

// The first two entries watch the same record with the same threshold of 3 and differ only in
// m_isRepeatable, so their event counts can be compared directly. The third reads the temporary
// store.
const char* kTrackNumber = R"({"name": "T", "behaviours": [{"type": "PtdObject"},
  {"type": "PtdTrackNumber", "m_shouldTrackEvs": [{"m_type": 1, "m_eventId": "ev_check"}], "m_trackEvs": [
    {"m_recordId": "wipes", "m_threshold": 3, "m_onDoneEv": {"m_eventId": "ev_once"}},
    {"m_recordId": "wipes", "m_threshold": 3, "m_isRepeatable": true, "m_onDoneEv": {"m_eventId": "ev_again"}},
    {"m_recordId": "temp_wipes", "m_isTemporary": true, "m_threshold": 1, "m_isRepeatable": true, "m_onDoneEv": {"m_eventId": "ev_temp"}}]}]},
  {"name": "Ear", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear"}]})";

// ev_both is listed under both m_shouldTrackEvs and m_trackTriggerEv, so a single broadcast
// matches twice, while ev_trigger matches once.
const char* kTrackString = R"({"name": "T", "behaviours": [{"type": "PtdObject"},
  {"type": "PtdTrackString", "m_shouldTrackEvs": [{"m_type": 1, "m_eventId": "ev_both"}],
   "m_trackTriggerEv": [{"m_type": 1, "m_eventId": "ev_both"}, {"m_type": 1, "m_eventId": "ev_trigger"}],
   "m_trackEvs": [{"m_recordId": "last_room", "m_onNotFoundEv": {"m_eventId": "ev_no_room"}}]}]},
  {"name": "Ear", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear"}]})";

// One run of the game on a data folder: the engine, one scene, and the pretend-play persister.
struct GameRun {
    // The journal pointer is static and shared by all probes, so only one GameRun may exist at a
    // time and the journal has to outlive it. The destructor clears it before the world member is
    // destroyed, so probes find it null during teardown.
    explicit GameRun(ProbeJournal& journal) { ComponentProbe::s_journal = &journal; }
    ~GameRun() { ComponentProbe::s_journal = nullptr; }
    // The order matters: the behaviour types are registered before the scene text names them, and
    // the saved file is in place before the scene loads. copy_file without options fails if the
    // target exists, so the data folder must not hold a save yet.
    bool Load(const char* objects, const std::filesystem::path& savedFile = {}) {
        Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
        if (!savedFile.empty()) {
            std::filesystem::copy_file(savedFile, world.DataFolder() / "ptddata.txt");
        }
        if (!world.LoadSceneText(RuntimeScene(objects))) {
            return false;
        }
        gc = Scour::Testing::FindGameController(world);
        persister =
            Core::VantryEngine::Instance()->GetSystem<Core::GamePersisters>()->GetPersister<PtdPersister>();
        return gc != nullptr && persister != nullptr;
    }
    HeadlessWorld world;
    Pretend::PtdGameController* gc = nullptr;
    PtdPersister* persister = nullptr;
};

}  // namespace

TEST(TrackerTest, NumberFiresOnceForTheSaveFileAndRepeatablesEveryTime) {
    ProbeJournal journal;
    // The process id keeps test processes that run at the same time from using the same file.
    auto saved =
        std::filesystem::temp_directory_path() / ("scour-tracker-" + std::to_string(::getpid()) + ".txt");
    {
        GameRun run(journal);
        ASSERT_TRUE(run.Load(kTrackNumber));
        EXPECT_TRUE(journal.With("ear got").empty());  // nothing recorded at scene start
        // 2 is below the threshold of 3, so this check must stay silent.
        run.persister->GetRecord().InsertPair(Pretend::KVData("wipes", 2));
        run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_check"));
        EXPECT_TRUE(journal.With("ev_once").empty());
        // 4 is past the threshold without ever being equal to it, and that is enough. Of the two
        // checks that follow, the one-time entry answers the first only and the repeatable ones
        // answer both.
        run.persister->GetRecord().InsertPair(Pretend::KVData("wipes", 4));
        run.persister->GetTemp().InsertPair(Pretend::KVData("temp_wipes", 1));
        run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_check"));
        run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_check"));
        EXPECT_EQ(journal.With("ear got ev_once").size(), 1u);
        EXPECT_EQ(journal.With("ear got ev_again").size(), 2u);
        EXPECT_EQ(journal.With("ear got ev_temp").size(), 2u);
        int processed = 0;
        EXPECT_TRUE(run.persister->GetProcessedRecord().TryGetInt("wipes", processed));
        // The processed store keeps the value that was seen, 4, and not the threshold 3.
        EXPECT_EQ(processed, 4);
        run.gc->Save();
        std::filesystem::copy_file(run.world.DataFolder() / "ptddata.txt", saved,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    journal.lines.clear();
    {
        // A restart on the saved file: the repeatable one fires at scene start, the one-time one never again,
        // and the temporary store is empty.
        GameRun run(journal);
        ASSERT_TRUE(run.Load(kTrackNumber, saved));
        EXPECT_EQ(journal.With("ear got ev_again").size(), 1u);
        run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_check"));
        // The journal is not cleared after the scene start, so 2 is the one from the start plus
        // the one from this check.
        EXPECT_EQ(journal.With("ear got ev_again").size(), 2u);
        EXPECT_TRUE(journal.With("ev_once").empty());
        EXPECT_TRUE(journal.With("ev_temp").empty());
    }
    std::filesystem::remove(saved);
}

TEST(TrackerTest, StringSendsTheStoredValueOrNotFoundAndTracksTwiceOnADoubleMatch) {
    ProbeJournal journal;
    GameRun run(journal);
    ASSERT_TRUE(run.Load(kTrackString));
    // The scene start already runs one check, and with nothing recorded it sends the not-found
    // event.
    EXPECT_EQ(journal.With("ear got"), (std::vector<std::string>{"ear got ev_no_room Global"}));
    run.persister->GetRecord().InsertPair(Pretend::KVData("last_room", std::string("ev_bathroom")));
    journal.lines.clear();
    run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_trigger"));
    EXPECT_EQ(journal.With("ear got ev_bathroom").size(), 1u);
    journal.lines.clear();
    run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_both"));
    EXPECT_EQ(journal.With("ear got ev_bathroom").size(), 2u);
    // An empty stored value makes an event with both ids empty: dropped.
    run.persister->GetRecord().InsertPair(Pretend::KVData("last_room", std::string()));
    journal.lines.clear();
    run.gc->BroadcastEvent(nullptr, BaseSenderEv("ev_trigger"));
    // Ear still hears the broadcast itself, so exactly this one line shows that the tracker added
    // nothing, not even the not-found event.
    EXPECT_EQ(journal.With("ear got"), (std::vector<std::string>{"ear got ev_trigger Global"}));
}
