/*
 * Checks the components that turn broadcast events into entries of the persister's stores, and the
 * one that writes the save file when a chosen event arrives. Load builds a scene from JSON with
 * the recorder under test on the object Rec and a listening probe on the object Ear. The tests
 * then broadcast through the game controller and look at the record stores, at the journal of what
 * was heard, or at the text of the save file. Load has to come first, as it sets the controller
 * and the persister that the rest uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "pretend/GameControllerScene.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdRecordNumber.h"

using namespace Vantry;
using Pretend::BaseSenderEv;
using Pretend::PtdPersister;
using Scour::Testing::ComponentProbe;
using Scour::Testing::RuntimeScene;

namespace {

class RecordTest : public Scour::Testing::RuntimeFixture {
protected:
    // The recorder text is pasted into the behaviours array as it is, so it may hold several
    // behaviours separated by commas. The function has to return void because the ASSERT macros
    // leave it with a plain return.
    void Load(const std::string& recorder) {
        const std::string objects =
            R"({"name": "Rec", "behaviours": [{"type": "PtdObject"}, )" + recorder +
            R"(]}, {"name": "Ear", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear"}]})";
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(RuntimeScene(objects), &error)) << error;
        gc = Scour::Testing::FindGameController(world);
        persister =
            Core::VantryEngine::Instance()->GetSystem<Core::GamePersisters>()->GetPersister<PtdPersister>();
        ASSERT_NE(persister, nullptr);
    }
    // TryGetInt overwrites v, giving -1 for a missing id and 0 for text that is not a number. A
    // result of -100 would mean that it left v untouched.
    int Count(Pretend::SaveObjectData& store, const char* id) {
        int v = -100;
        store.TryGetInt(id, v);
        return v;
    }

    Pretend::PtdGameController* gc = nullptr;
    PtdPersister* persister = nullptr;
};

}  // namespace

// Three hits through two matching entries that both list total give 2 x 3 = 6, while hits is
// listed in one of them and gets 3. The temporary entry uses the id hits too, but counts it in its
// own store.
TEST_F(RecordTest, NumberCountsPerIdAndPerMatchingEntry) {
    Load(R"({"type": "PtdRecordNumber", "m_recordEvs": [
        {"m_type": 1, "m_eventId": "ev_hit", "m_recordIds": ["hits", "total"], "m_onRecordedEv": {"m_eventId": "ev_counted"}},
        {"m_type": 1, "m_eventId": "ev_hit", "m_recordIds": ["total"]},
        {"m_type": 1, "m_eventId": "ev_hit", "m_recordIds": [], "m_onRecordedEv": {"m_eventId": "ev_never"}},
        {"m_type": 1, "m_eventId": "ev_temp", "m_isTemporary": true, "m_recordIds": ["hits"]}]})");
    for (int i = 0; i < 3; ++i) {
        gc->BroadcastEvent(nullptr, BaseSenderEv("ev_hit"));
    }
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_temp"));
    EXPECT_EQ(Count(persister->GetRecord(), "hits"), 3);
    EXPECT_EQ(Count(persister->GetRecord(), "total"), 6);
    EXPECT_EQ(Count(persister->GetTemp(), "hits"), 1);
    EXPECT_EQ(persister->GetRecord().Count(), 2u);
    // One event per matching broadcast, not per id: the entry lists two ids, yet three hits give 3
    // and not 6. The entry without ids sends nothing.
    EXPECT_EQ(journal.With("ev_counted").size(), 3u);
    EXPECT_TRUE(journal.With("ev_never").empty());
}

TEST_F(RecordTest, NumberRestartsOnDamagedValuesAndSaturatesAtTheLimit) {
    Load(
        R"({"type": "PtdRecordNumber", "m_recordEvs": [{"m_type": 1, "m_eventId": "ev_hit", "m_recordIds": ["big", "bad"]}]})");
    // One more hit must leave the largest int as it is, since adding 1 would overflow.
    persister->GetRecord().InsertPair(Pretend::KVData("big", std::numeric_limits<int>::max()));
    // Text that is not a number counts as 0, so one hit makes it 1.
    persister->GetRecord().InsertPair(Pretend::KVData("bad", std::string("lots")));
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_hit"));
    EXPECT_EQ(Count(persister->GetRecord(), "big"), std::numeric_limits<int>::max());
    EXPECT_EQ(Count(persister->GetRecord(), "bad"), 1);
}

TEST_F(RecordTest, RecorderAnswersFalseAndInactiveRecordersKeepQuiet) {
    Load(R"({"type": "PtdRecordNumber", "m_isInactive": true,
        "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_on", "m_flag": true}],
        "m_recordEvs": [{"m_type": 1, "m_eventId": "ev_", "m_compareEvType": 2, "m_recordIds": ["seen"]}]})");
    // Index 0 is the recorder, although PtdObject comes first in the JSON: the object itself is
    // not in its own component list.
    auto* rec = dynamic_cast<Pretend::PtdRecordNumber*>(
        gc->GetObjectById("Rec")->ComponentSystem().Components().at(0));
    ASSERT_NE(rec, nullptr);
    // The answer is false whether or not something was recorded, so only the count shows the
    // difference. Here it is -1, meaning that the id was never written.
    EXPECT_FALSE(rec->OnReceiveEvent(BaseSenderEv("ev_x"), Pretend::EventScope::Global));
    EXPECT_EQ(Count(persister->GetRecord(), "seen"), -1);
    // The activating event itself matches the recorder's pattern: switched on and counted at once.
    EXPECT_FALSE(rec->OnReceiveEvent(BaseSenderEv("ev_on"), Pretend::EventScope::Global));
    EXPECT_EQ(Count(persister->GetRecord(), "seen"), 1);
}

TEST_F(RecordTest, StringKeepsTheLastEventIdAndReachesTheFileWithTheNextSave) {
    // With m_compareEvType 2 the pattern ev_room_ also matches the longer ids broadcast below. The
    // second behaviour is there to trigger the save.
    Load(
        R"({"type": "PtdRecordString", "m_recordEvs": [{"m_type": 1, "m_eventId": "ev_room_", "m_compareEvType": 2, "m_recordIds": ["last"]}]},
            {"type": "PtdSaveRecord", "m_shouldSaveEvs": {"m_type": 1, "m_eventId": "ev_save"}})");
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_room_bath"));
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_room_kitchen"));
    std::string v;
    EXPECT_TRUE(persister->GetRecord().TryGetString("last", v));
    EXPECT_EQ(v, "ev_room_kitchen");
    // Opens the file anew on each call, so it shows what is on disk at that moment.
    auto text = [&] {
        std::ifstream in(world.DataFolder() / "ptddata.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Recording changes the store in memory only; the file stays behind until ev_save arrives.
    EXPECT_EQ(text().find("ev_room_kitchen"), std::string::npos);
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_save"));
    EXPECT_NE(text().find(R"({"k":"last","v":"ev_room_kitchen"})"), std::string::npos);
}

TEST_F(RecordTest, SaveRecordPatternOfASenderAloneSaves) {
    Load(R"({"type": "PtdSaveRecord", "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "Far"}})");
    auto text = [&] {
        std::ifstream in(world.DataFolder() / "ptddata.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    persister->GetRecord().InsertPair(Pretend::KVData("mark", 1));
    // With two arguments the first is the sender id and the second the event id, whereas a single
    // argument is the event id. The pattern names only a sender, so the empty event id must not
    // prevent the match for Far.
    gc->BroadcastEvent(nullptr, BaseSenderEv("Near", ""));
    EXPECT_EQ(text().find("mark"), std::string::npos);
    gc->BroadcastEvent(nullptr, BaseSenderEv("Far", ""));
    EXPECT_NE(text().find("mark"), std::string::npos);
}

TEST_F(RecordTest, SaveRecordWithoutPatternNeverSaves) {
    Load(R"({"type": "PtdSaveRecord"})");
    const auto file = world.DataFolder() / "ptddata.txt";
    const auto before = std::filesystem::last_write_time(file);
    persister->GetRecord().InsertPair(Pretend::KVData("mark", 1));
    // The event id is empty, just like the ids of a pattern that was never set, and that must not
    // count as a match.
    gc->BroadcastEvent(gc->GetObjectById("Rec"), BaseSenderEv("sender", ""));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("mark"), std::string::npos);
    // The time also catches a save that would write the same content again, which the text check
    // alone would miss.
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}
