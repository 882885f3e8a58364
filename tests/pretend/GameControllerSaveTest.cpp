/*
 * Checks what the game controller writes to ptddata.txt and how a scene takes it back when it
 * loads. The tests move objects or plant a save file, change or reload scenes, then compare both
 * the live objects and the raw JSON text. A scene change requested through ToScene takes effect at
 * the next Step, while the save is already on disk when ToScene returns. Controllers and objects
 * are looked up afresh after each change, as the former scene's pointers no longer apply.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/VantryEngine.h"
#include "pretend/GameControllerScene.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdSystem.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Pretend::PtdGameController;
using Pretend::PtdObject;
using Scour::Testing::ComponentProbe;

namespace {

class GameControllerSaveTest : public Scour::Testing::RuntimeFixture {
protected:
    // Runs after the fixture's constructor has registered the behaviours, and before any test
    // loads a room by name.
    void SetUp() override { world.SetBuildList({"runtime_rooma", "runtime_roomb"}); }

    // Searched for on each call instead of being stored, because a scene change replaces the
    // controller.
    PtdGameController* Gc() { return Scour::Testing::FindGameController(world); }
    PtdObject* Obj(const char* id) { return Gc()->GetObjectById(id); }
    // Needs an object called Cup whose first component is the probe; at(0) throws if it has no
    // components.
    ComponentProbe* CupProbe() {
        return dynamic_cast<ComponentProbe*>(Obj("Cup")->ComponentSystem().Components().at(0));
    }
    // Reads the file as it is at this moment, and gives an empty string when it cannot be opened.
    std::string SaveText() {
        std::ifstream in(world.DataFolder() / "ptddata.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(GameControllerSaveTest, LeavingAndComingBackRestoresPositionsParentsAndActiveStates) {
    ASSERT_TRUE(world.LoadScene("runtime_rooma"));
    ASSERT_NE(Gc(), nullptr);
    EXPECT_EQ(Obj("Cup")->Parent(), Obj("Table"));
    EXPECT_TRUE(CupProbe()->IsActive());

    Obj("Cup")->SetParent(Obj("Shelf"));
    // The fractions are deliberate: coordinates are saved as whole numbers cut towards zero, so
    // (33.6, -12.2) comes back as (33, -12).
    Obj("Cup")->RootTransform().SetAnchoredPosition({33.6f, -12.2f});
    Obj("Table")->RootTransform().SetAnchoredPosition({7, 8});
    Obj("Lamp")->RootTransform().SetAnchoredPosition({50, 50});
    Gc()->BroadcastEvent(nullptr, BaseSenderEv("ev_cup_off"));
    EXPECT_FALSE(CupProbe()->IsActive());

    Gc()->ToScene("runtime_roomb");
    // Checked before Step, which proves that room A is saved while it is still the active scene.
    EXPECT_NE(SaveText().find(R"("m_sceneId":"rooma")"), std::string::npos);
    world.Step();
    ASSERT_EQ(world.Rt().Scenes().ActiveName(), "runtime_roomb");
    ASSERT_NE(Gc(), nullptr);
    EXPECT_NE(Obj("Rug"), nullptr);

    Gc()->ToScene("runtime_rooma");
    world.Step();
    ASSERT_EQ(world.Rt().Scenes().ActiveName(), "runtime_rooma");
    ASSERT_NE(Gc(), nullptr);
    EXPECT_EQ(Obj("Cup")->Parent(), Obj("Shelf"));
    EXPECT_EQ(Obj("Cup")->RootTransform().AnchoredPosition(), Vector2(33, -12));
    EXPECT_EQ(Obj("Table")->RootTransform().AnchoredPosition(), Vector2(7, 8));
    EXPECT_EQ(Obj("Table")->Parent(), nullptr);
    EXPECT_FALSE(CupProbe()->IsActive());
    // Not saveable: placed as the scene file says.
    EXPECT_EQ(Obj("Lamp")->RootTransform().AnchoredPosition(), Vector2(0, 0));
    // Both scenes have their entries, each object once.
    const std::string text = SaveText();
    EXPECT_NE(text.find(R"("m_sceneId":"roomb")"), std::string::npos);
    EXPECT_EQ(text.find(R"("id":"Lamp")"), std::string::npos);
    // The first and the last occurrence coincide, so the second visit replaced the cup's record
    // instead of adding another.
    EXPECT_EQ(text.find(R"("id":"Cup")"), text.rfind(R"("id":"Cup")"));
}

// The file has to exist before the scene loads. The temporary stream closes at the end of its
// statement, so the text is fully written by then.
TEST_F(GameControllerSaveTest, DamagedSaveIsRefusedPieceByPiece) {
    // The table may not sit inside its own cup, and a position that is no 32-bit integer is ignored; the
    // cup's valid record still applies.
    std::ofstream(world.DataFolder() / "ptddata.txt")
        << R"({"m_stopRateGame":false,"m_soundVolume":1,"m_bgmVolume":1,
      "m_sceneData":[{"m_sceneId":"rooma","m_saveables":[
        {"id":"Table","kv":[{"k":"parent","v":"Cup"},{"k":"x","v":"99999999999"},{"k":"y","v":"5"}]},
        {"id":"Cup","kv":[{"k":"parent","v":""},{"k":"x","v":"-4"},{"k":"y","v":"9"},{"k":"active0","v":"0"}]}]}],
      "m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";
    ASSERT_TRUE(world.LoadScene("runtime_rooma"));
    EXPECT_EQ(Obj("Table")->Parent(), nullptr);
    EXPECT_EQ(Obj("Table")->GetNode().Parent()->Name(), "Main");
    // 99999999999 is above 2147483647, so x is refused, and the valid y of 5 is not applied on its
    // own either: the position stays whole.
    EXPECT_EQ(Obj("Table")->RootTransform().AnchoredPosition(), Vector2(100, 50));
    // An empty parent in the record is a value of its own: it takes the cup out of the table,
    // where the scene file puts it.
    EXPECT_EQ(Obj("Cup")->Parent(), nullptr);
    EXPECT_EQ(Obj("Cup")->RootTransform().AnchoredPosition(), Vector2(-4, 9));
    EXPECT_FALSE(CupProbe()->IsActive());
    EXPECT_TRUE(world.Rt().GetLog().Contains("cannot take Cup as parent", Platform::LogLevel::Info));
}

TEST_F(GameControllerSaveTest, RefusedSceneSavesNothingAndStays) {
    ASSERT_TRUE(world.LoadScene("runtime_rooma"));
    auto* system = Core::VantryEngine::Instance()->GetSystem<Pretend::PtdSystem>();
    ASSERT_NE(system, nullptr);
    std::string asked;
    // Captures a local by reference, so the condition has to be cleared before the test ends.
    system->OpenSceneConditions = [&](const std::string& id) {
        asked = id;
        return false;
    };
    Gc()->ToScene("runtime_roomb");
    EXPECT_EQ(asked, "runtime_roomb");
    // Looks for an entry with at least one saved object; "[{" is what tells it from an empty list.
    EXPECT_EQ(SaveText().find(R"("m_sceneId":"rooma","m_saveables":[{)"), std::string::npos);
    world.Step();
    EXPECT_EQ(world.Rt().Scenes().ActiveName(), "runtime_rooma");
    system->OpenSceneConditions = nullptr;
    // With no condition set, any scene may be opened.
    EXPECT_TRUE(system->CanOpenScene("anything"));
}

// A save triggered halfway through loading meets objects that have not yet taken back their own
// data. Their earlier records must survive it.
TEST_F(GameControllerSaveTest, ASaveAskedForWhileTheObjectsStartKeepsWhatWasSavedBefore) {
    struct Case {
        const char* why;
        const char* answer;  // the component that answers an event sent while the objects initialise
    };
    const Case cases[] = {
        {"a save record",
         R"({"type": "PtdSaveRecord", "m_shouldSaveEvs": {"m_type": 1, "m_senderId": "herald", "m_eventId": "ev_init"}})"},
        {"a way out", R"({"type": "PtdNavigatorScene", "m_navSceneEvs": [
            {"m_type": 1, "m_senderId": "herald", "m_eventId": "ev_init", "m_sceneId": "runtime_roomb"}]})"},
    };
    // The order of nodes is the point: Answer is entered first so it can hear the event, Herald
    // sends it while initialising, and Cup is still waiting its turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The case's text doubles as the screen id, so each case saves under its own entry and
        // cannot read the other's cup.
        const std::string room = Scour::Testing::RuntimeScene(
            std::string(R"({"name": "Answer", "behaviours": [{"type": "PtdObject"}, )") + c.answer + R"(]},
              {"name": "Herald", "behaviours": [{"type": "PtdObject"},
                {"type": "ComponentProbe", "m_tag": "herald", "m_initEv": {"m_senderId": "herald", "m_eventId": "ev_init"}}]},
              {"name": "Cup", "rect": {"pos": [10, 20], "size": [40, 40]},
               "behaviours": [{"type": "PtdObject", "m_isSaveable": true}]})",
            c.why);
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(room, &error)) << error;
        Obj("Cup")->RootTransform().SetAnchoredPosition({33, 44});
        Gc()->Save();
        // Loads the same room again: the scene text says (10, 20), so (33, 44) can only come from
        // the save.
        ASSERT_TRUE(world.LoadSceneText(room, &error)) << error;
        EXPECT_EQ(Obj("Cup")->RootTransform().AnchoredPosition(), Vector2(33, 44));
        EXPECT_NE(SaveText().find(R"({"id":"Cup","kv":[{"k":"x","v":"33"},{"k":"y","v":"44"})"),
                  std::string::npos)
            << "the file written while the objects started still holds the cup's place";
    }
}
