/*
 * Loads small scenes built as JSON text, sends them events, and checks how a cleaned room is
 * recorded and later announced. The recorder writes its room's name to cleaning.txt, and a lobby
 * loaded afterwards hears "ev_" followed by that name. Results are read from the event journal and
 * from the files in the world's data folder. That folder outlives a single load within a test, so
 * the order of loads matters. Clearing the temporary store and saving a room's objects are checked
 * the same way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/GameSceneTest.h"
#include "platform/Node.h"
#include "pretend/PtdPersister.h"

using namespace Vantry;

namespace {

std::string Scene(const std::string& objects) {
    return Scour::Testing::GameScene(objects);
}

// A bathroom that records itself on "ev_clean" from the ear.
std::string Room(bool active) {
    // The argument is inverted on its way into the JSON: Room(true) writes "m_isInactive": false
    // for the recorder. The clearer is inactive whichever value is passed.
    return Scene(
        R"({"name": "Record", "behaviours": [{"type": "PtdObject"}, {"type": "ScourRecordCleanedScene",
      "m_isInactive": )" +
        std::string(active ? "false" : "true") +
        R"(, "m_sceneName": "BATHROOM",
      "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_clean"}}]},
     {"name": "Clear", "behaviours": [{"type": "PtdObject"}, {"type": "ScourClearTemporaryData", "m_isInactive": true,
      "m_clearTemporaryEvs": [{"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_clear"}]}]})");
}

// Records nothing itself, so the room it announces comes from what is already in the data folder.
const std::string kLobby = Scene(R"({"name": "Lobby", "behaviours": [{"type": "PtdObject"},
  {"type": "ScourTrackCleanedScene"}]})");

class CleanedRoomTest : public Scour::Testing::GameSceneTest {
protected:
    void Load(const std::string& text) { LoadScene(text, 3, true); }
    // Returns the file's exact text. A missing file gives an empty string, which differs from a
    // record with an empty name, so the comparisons below also prove that the file exists.
    std::string Cleaning() const {
        std::ifstream in(world.DataFolder() / "cleaning.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(CleanedRoomTest, AFreshLobbyAnnouncesNoRoomAndACleanedRoomIsAnnouncedNextTime) {
    Load(kLobby);
    // With no room recorded the event is the bare "ev_". The space after it ends the name, so "got
    // ev_BATHROOM " does not match.
    EXPECT_EQ(journal.With("got ev_ ").size(), 1u);

    Load(Room(true));
    Send("ev_clean");
    // Read before another scene loads, so the write cannot be owed to leaving the room.
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":"BATHROOM"})") << "written at once";

    // Drops the bare "ev_" line of the first lobby, which would fail the last check.
    journal.lines.clear();
    Load(kLobby);
    EXPECT_EQ(journal.With("got ev_BATHROOM ").size(), 1u);
    EXPECT_TRUE(journal.With("got ev_ ").empty());
}

TEST_F(CleanedRoomTest, AnInactiveRecorderIgnoresItsEvent) {
    Load(Room(false));
    Send("ev_clean");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":""})");
}

TEST_F(CleanedRoomTest, ARoomWithoutAPatternNeverRecordsItself) {
    Load(Scene(R"({"name": "Record", "behaviours": [{"type": "PtdObject"},
      {"type": "ScourRecordCleanedScene", "m_sceneName": "KITCHEN"}]})"));
    // A missing pattern must match neither an empty event name nor a real one.
    Send("");
    Send("ev_clean");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":""})");
}

TEST_F(CleanedRoomTest, APatternBySenderAloneRecords) {
    Load(Scene(R"({"name": "Record", "behaviours": [{"type": "PtdObject"},
      {"type": "ScourRecordCleanedScene", "m_sceneName": "GARDEN",
       "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_compareEvType": 1}}]})"));
    // The pattern names no event id, so the sender "ear" is enough for a match.
    Send("anything");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":"GARDEN"})");
}

TEST_F(CleanedRoomTest, AnInactiveClearerStillEmptiesTheTemporaryStore) {
    Load(Room(true));
    auto* ptd = Core::VantryEngine::Instance()
                    ->GetSystem<Core::GamePersisters>()
                    ->GetPersister<Pretend::PtdPersister>();
    ptd->GetTemp().AddPairWithValue("toy", "basket");
    // Without this, the final check would also pass on a store that never held the pair.
    ASSERT_FALSE(ptd->GetTemp().kv.empty());
    Send("ev_clear");
    EXPECT_TRUE(ptd->GetTemp().kv.empty());
}

TEST_F(CleanedRoomTest, AnUnreadableRecordIsSetAsideAndStartsEmpty) {
    // A number stands where the name should be a string. The temporary stream closes at the end of
    // this statement, so the text is on disk before the load reads it.
    std::ofstream(world.DataFolder() / "cleaning.txt") << R"({"m_lastCleanedScene": 5})";
    Load(kLobby);
    EXPECT_EQ(journal.With("got ev_ ").size(), 1u);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world.DataFolder())) {
        // rfind from position 0 tests only the start of the name, so whatever follows
        // "cleaning.txt.corrupt" is accepted.
        keptAside = keptAside || entry.path().filename().string().rfind("cleaning.txt.corrupt", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
}

TEST_F(CleanedRoomTest, ASaveTheRoomAsksForKeepsItsObjectsAsTheyAreNowOnAFirstVisitToo) {
    struct Case {
        const char* room;  // never visited before
        const char* saver;
    };
    const Case cases[] = {
        {"bathroom", R"({"type": "ScourRecordCleanedScene", "m_sceneName": "bathroom",
            "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_save"}})"},
        {"kitchen",
         R"({"type": "PtdSaveRecord", "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_save"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saver);
        Load(Scour::Testing::GameScene(
            std::string(R"({"name": "Saver", "behaviours": [{"type": "PtdObject"}, )") + c.saver + R"(]},
          {"name": "Toy", "rect": {"size": [20, 20]}, "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
            {"type": "ComponentProbe", "m_tag": "toy", "m_activateEvs": [
              {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_save", "m_flag": false}]}]})",
            c.room));
        // Moved after loading, so the saved position must be the current one, not the scene
        // file's. The expected "40" and "-30" show the fraction cut off towards zero: rounding
        // would turn 40.6 into 41, and rounding down would turn -30.2 into -31.
        Find("Scene/Main/Toy")->Rect().SetAnchoredPosition({40.6f, -30.2f});
        // The toy, later in the room than the saver, answers the same event: the save waits for it.
        Send("ev_save");
        std::ifstream in(world.DataFolder() / "ptddata.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string saved = text.str();
        // Both cases share one data folder, so the search includes the room's id. It also requires
        // Toy to be the room's first saved object.
        const size_t toy =
            saved.find(std::string(R"({"m_sceneId":")") + c.room + R"(","m_saveables":[{"id":"Toy","kv":[)");
        // Must stop here, because substr throws when given npos.
        ASSERT_NE(toy, std::string::npos) << saved;
        // The search text contains no closing bracket, so the first one found ends Toy's own list
        // of pairs.
        const std::string record = saved.substr(toy, saved.find(']', toy) - toy);
        // The same event switches the toy off through its probe, so "0" proves the save ran after
        // the toy had answered.
        EXPECT_NE(record.find(R"({"k":"active0","v":"0"})"), std::string::npos) << record;
        EXPECT_NE(record.find(R"({"k":"x","v":"40"},{"k":"y","v":"-30"})"), std::string::npos) << record;
    }
}
