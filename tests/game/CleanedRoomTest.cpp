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
    return Scene(
        R"({"name": "Record", "behaviours": [{"type": "PtdObject"}, {"type": "ScourRecordCleanedScene",
      "m_isInactive": )" +
        std::string(active ? "false" : "true") +
        R"(, "m_sceneName": "BATHROOM",
      "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_clean"}}]},
     {"name": "Clear", "behaviours": [{"type": "PtdObject"}, {"type": "ScourClearTemporaryData", "m_isInactive": true,
      "m_clearTemporaryEvs": [{"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_clear"}]}]})");
}

const std::string kLobby = Scene(R"({"name": "Lobby", "behaviours": [{"type": "PtdObject"},
  {"type": "ScourTrackCleanedScene"}]})");

class CleanedRoomTest : public Scour::Testing::GameSceneTest {
protected:
    void Load(const std::string& text) { LoadScene(text, 3, true); }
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
    EXPECT_EQ(journal.With("got ev_ ").size(), 1u);

    Load(Room(true));
    Send("ev_clean");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":"BATHROOM"})") << "written at once";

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
    Send("");
    Send("ev_clean");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":""})");
}

TEST_F(CleanedRoomTest, APatternBySenderAloneRecords) {
    Load(Scene(R"({"name": "Record", "behaviours": [{"type": "PtdObject"},
      {"type": "ScourRecordCleanedScene", "m_sceneName": "GARDEN",
       "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "ear", "m_compareEvType": 1}}]})"));
    Send("anything");
    EXPECT_EQ(Cleaning(), R"({"m_lastCleanedScene":"GARDEN"})");
}

TEST_F(CleanedRoomTest, AnInactiveClearerStillEmptiesTheTemporaryStore) {
    Load(Room(true));
    auto* ptd = Core::VantryEngine::Instance()
                    ->GetSystem<Core::GamePersisters>()
                    ->GetPersister<Pretend::PtdPersister>();
    ptd->GetTemp().AddPairWithValue("toy", "basket");
    ASSERT_FALSE(ptd->GetTemp().kv.empty());
    Send("ev_clear");
    EXPECT_TRUE(ptd->GetTemp().kv.empty());
}

TEST_F(CleanedRoomTest, AnUnreadableRecordIsSetAsideAndStartsEmpty) {
    std::ofstream(world.DataFolder() / "cleaning.txt") << R"({"m_lastCleanedScene": 5})";
    Load(kLobby);
    EXPECT_EQ(journal.With("got ev_ ").size(), 1u);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world.DataFolder())) {
        keptAside = keptAside || entry.path().filename().string().rfind("cleaning.txt.corrupt", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
}
