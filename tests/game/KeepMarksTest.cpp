/*
 * Checks that what a child leaves on a sheet, be it dabs, stamps or a switched light, comes back
 * after a visit to another scene or a new start of the game. The fixture runs two small scenes on
 * a data folder of its own and turns dabs into text, so that a drawing can be compared before and
 * after. One test closes the game and edits the save file before the next start. The last test
 * runs no game: it reads the shipped scene files and looks for nodes that take marks without
 * keeping them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/ScourKeepMarks.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "pretend/ComponentProbe.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdRenderer.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Color;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::ProbeJournal;

namespace {

// A sheet with a three-dab canvas that reuses its oldest dab, a star and a moon stamp, and a light; and a
// second scene to go away to.
class Keeping : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentProbe::s_journal = &journal;
        m_data = std::filesystem::temp_directory_path() / ("scour-keeping-" + std::to_string(::getpid()));
        // The name holds only the process id, so tests that run one after the other in one process
        // share the folder; this gives each an empty start.
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        Start();
    }
    void TearDown() override {
        // The static pointer would outlive the journal, which is a member of this fixture, so it
        // is cleared here.
        ComponentProbe::s_journal = nullptr;
        m_world.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }
    // Starts the game again on the same data folder, at the sheet.
    void Start() {
        // make_unique builds the new world before the assignment drops the old one, so without
        // this reset two games would be open on the same folder.
        m_world.reset();
        m_world =
            std::make_unique<HeadlessWorld>(Vector2(1280, 800), std::vector<std::filesystem::path>{}, m_data);
        Ostrel::Cleaning::RegisterAllBehaviours(world().Rt().Registry());
        Scour::Testing::RegisterProbes(world().Rt().Registry());
        world().SetBuildList({"keep_paper", "keep_away"});
        ASSERT_TRUE(world().LoadScene("keep_paper"));
        world().Step(1, kDt);
    }
    HeadlessWorld& world() { return *m_world; }

    static constexpr float kDt = 1.0f / 64.0f;

    Pretend::PtdGameController* Gc() {
        Node* n = world().GetStage().Find("Scene/Game");
        return n != nullptr ? n->GetBehaviour<Pretend::PtdGameController>() : nullptr;
    }
    Pretend::PtdCanvas* Canvas() {
        return Gc()->GetObjectById("Paper")->ComponentSystem().GetComponent<Pretend::PtdCanvas>();
    }
    Pretend::PtdRenderer* Stamps(const std::string& kind) {
        // Each kind of stamp is a renderer on the same object as the canvas, told apart by the
        // name of its m_reference. Null when none has that name.
        for (auto* r :
             Gc()->GetObjectById("Paper")->ComponentSystem().GetComponents<Pretend::PtdRenderer>()) {
            if (r->m_reference != nullptr && r->m_reference->Name() == kind) {
                return r;
            }
        }
        return nullptr;
    }
    Node* Find(const std::string& path) { return world().GetStage().Find("Scene/Main/" + path); }
    void Send(const std::string& id) {
        Find("Ear")->GetBehaviour<ComponentProbe>()->BroadcastEvent(Pretend::BaseSenderEv("ear", id));
    }
    // A world point on the canvas, `x` and `y` from its centre.
    Vector2 OnCanvas(float x, float y) { return Find("Paper/Marks")->Rect().WorldPosition() + Vector2(x, y); }
    // The shown dabs, as "x,y r" (world place, red channel in hundredths), in no particular order.
    std::multiset<std::string> ShownDabs() {
        // A multiset, so two dabs of the same place and colour still count as two. A dab at (540,
        // 400) with red 0.3 reads "540,400 30".
        std::multiset<std::string> out;
        for (const Node* dab : Canvas()->Renderers()) {
            if (dab->IsActiveSelf()) {
                const Vector2 p = dab->Rect().WorldPosition();
                out.insert(std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + " " +
                           std::to_string(std::lround(dab->GetImage()->GetColor().r * 100)));
            }
        }
        return out;
    }
    static std::string Dab(Vector2 p, float red) {
        // Has to round and lay out the text just as ShownDabs does, or equal dabs would not match.
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + " " +
               std::to_string(std::lround(red * 100));
    }
    void GoAwayAndBack() {
        Gc()->ToScene("keep_away");
        world().Step(1, kDt);
        // Both arrivals are checked, so that a change of scene that did not happen is not mistaken
        // for marks that were kept.
        ASSERT_EQ(world().Rt().Scenes().ActiveName(), "keep_away");
        Gc()->ToScene("keep_paper");
        world().Step(1, kDt);
        ASSERT_EQ(world().Rt().Scenes().ActiveName(), "keep_paper");
    }
    // Replaces the saved marks of the canvas (the sheet's first component) in the save file.
    void SaveCanvasMarks(const std::string& marks) {
        const std::filesystem::path file = m_data / "ptddata.txt";
        // The game has to be closed by now, or it could write over the edit. A canvas mark has to
        // be saved already, or there is no entry to replace.
        nlohmann::ordered_json saved = nlohmann::ordered_json::parse(std::ifstream(file));
        int replaced = 0;
        Replace(saved, std::string(Ostrel::Cleaning::ScourKeepMarks::kKey) + "0", marks, replaced);
        ASSERT_EQ(replaced, 1) << saved.dump();
        std::ofstream(file) << saved.dump();
    }
    static void Replace(nlohmann::ordered_json& j, const std::string& key, const std::string& value, int& n) {
        // An entry has its key under "k" and its content under "v"; only "v" changes, and a match
        // is not searched further. Other objects and arrays are searched to any depth.
        if (j.is_object() && j.value("k", "") == key && j.contains("v")) {
            j["v"] = value;
            ++n;
            return;
        }
        if (j.is_structured()) {
            for (auto& child : j) {
                Replace(child, key, value, n);
            }
        }
    }

    ProbeJournal journal;
    std::filesystem::path m_data;
    std::unique_ptr<HeadlessWorld> m_world;
};

TEST_F(Keeping, ADrawingComesBackAndItsOldestDabIsStillTheNextToMove) {
    const Vector2 p[] = {OnCanvas(-100, 0), OnCanvas(-50, 0), OnCanvas(0, 0),
                         OnCanvas(50, 0),   OnCanvas(100, 0), OnCanvas(0, 80)};
    const float red[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    // Places 0, 1 and 2 fill the canvas, place 3 takes the dab from 0 and place 4 the one from 1,
    // which leaves 2, 3 and 4.
    for (int i = 0; i < 5; ++i) {
        Canvas()->Draw(p[i], Color(red[i], 0.5f, 0.5f, 1.0f));
    }
    world().Step(1, kDt);
    const std::multiset<std::string> drawn = {Dab(p[2], red[2]), Dab(p[3], red[3]), Dab(p[4], red[4])};
    ASSERT_EQ(ShownDabs(), drawn) << "three dabs: the fourth and fifth place took the two oldest";

    GoAwayAndBack();
    EXPECT_EQ(ShownDabs(), drawn);
    // The right places alone are not enough: the order of age has to come back too, for this dab
    // to take the one at place 2.
    Canvas()->Draw(p[5], Color(red[5], 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(ShownDabs(),
              (std::multiset<std::string>{Dab(p[3], red[3]), Dab(p[4], red[4]), Dab(p[5], red[5])}))
        << "the oldest dab, the third place, moved";

    world().Step(1, kDt);
    GoAwayAndBack();
    EXPECT_EQ(ShownDabs(),
              (std::multiset<std::string>{Dab(p[3], red[3]), Dab(p[4], red[4]), Dab(p[5], red[5])}))
        << "and a drawing changed after coming back is kept too";
}

TEST_F(Keeping, StampsComeBackWhereTheyWereWithoutASoundWhicheverStampIsChosen) {
    world().Tap(OnCanvas(-60, 30));
    world().Step(1, kDt);
    world().Tap(OnCanvas(40, -20));
    world().Step(1, kDt);
    Send("stamp_moon");
    world().Tap(OnCanvas(90, 60));
    world().Step(1, kDt);
    ASSERT_EQ(Stamps("star")->Showings().size(), 2u);
    ASSERT_EQ(Stamps("moon")->Showings().size(), 1u);
    ASSERT_EQ(journal.With("ev_stamped").size(), 3u) << "one sound a stamp";

    // Emptied so that a sound made while the stamps are restored cannot hide among the three from
    // before.
    journal.lines.clear();
    GoAwayAndBack();
    EXPECT_TRUE(journal.With("ev_stamped").empty()) << "coming back makes no new stamps";
    ASSERT_EQ(Stamps("star")->Showings().size(), 2u);
    ASSERT_EQ(Stamps("moon")->Showings().size(), 1u);
    const auto at = [](const Node* stamp) { return stamp->Rect().WorldPosition(); };
    EXPECT_NEAR((at(Stamps("star")->Showings()[0]) - OnCanvas(-60, 30)).Length(), 0.0f, 0.5f);
    EXPECT_NEAR((at(Stamps("star")->Showings()[1]) - OnCanvas(40, -20)).Length(), 0.0f, 0.5f);
    EXPECT_NEAR((at(Stamps("moon")->Showings()[0]) - OnCanvas(90, 60)).Length(), 0.0f, 0.5f);
    EXPECT_FALSE(Stamps("star")->IsActive()) << "the moon is still the chosen stamp";
    EXPECT_TRUE(Stamps("moon")->IsActive());
    world().Tap(OnCanvas(0, 0));
    world().Step(1, kDt);
    EXPECT_EQ(Stamps("moon")->Showings().size(), 2u);
    EXPECT_EQ(Stamps("star")->Showings().size(), 2u);
}

// Damaged marks in the save: the ones before the damage come back, nothing after it, and the sheet works.
TEST_F(Keeping, DamagedSavedMarksKeepWhatComesBeforeTheDamage) {
    // A mark is six numbers, two for the place and four for the colour, with semicolons between
    // marks; the count beside it is how many dabs come back. A colour of 256 or -1, a missing or
    // seventh number, a letter or an empty mark ends the reading there, so a leading semicolon
    // gives 0.
    const std::pair<const char*, size_t> cases[] = {
        {"10,10,255,0,0,255;20,20,0,255,0,255", 2},
        {"10,10,255,0,0,255;20,20,0,255", 1},
        {"10,10,255,0,0,255;x,20,0,255,0,255", 1},
        {"10,10,255,0,0,255;20,20,0,256,0,255", 1},
        {"10,10,255,0,0,255;20,20,0,-1,0,255", 1},
        {"10,10,255,0,0,255;200000,20,0,0,0,255", 1},
        {"10,10,255,0,0,255;20,20,0,0,0,255,7", 1},
        {"10,10,255,0,0,255;;20,20,0,0,0,255", 1},
        {";10,10,255,0,0,255", 0},
        {"1e3,10,255,0,0,255", 0},
        {"10,10,255,0,0,255;20,20,0,0,0,255;30,30,0,0,0,255;40,40,0,0,0,255", 3},
    };
    // Gets an entry for the canvas into the save, which SaveCanvasMarks needs to find.
    Canvas()->Draw(OnCanvas(0, 0), Color(1, 1, 1, 1));
    world().Step(1, kDt);
    for (const auto& [marks, restored] : cases) {
        SCOPED_TRACE(marks);
        Gc()->ToScene("keep_away");
        world().Step(1, kDt);
        // The order matters: the game is closed first, then the file is edited, and only then does
        // a new run load it.
        m_world.reset();
        SaveCanvasMarks(marks);
        Start();
        EXPECT_EQ(ShownDabs().size(), restored) << "a canvas of three dabs keeps at most three";
        if (restored > 0) {
            // Saved places are relative to the Marks node, so (10, 10) is turned into a world
            // point first. In the last case this also shows that the first three of four marks are
            // kept: the fourth does not push out the oldest.
            EXPECT_EQ(
                ShownDabs().count(Dab(Find("Paper/Marks")->Rect().LocalToWorld().Apply({10, 10}), 1.0f)), 1u);
        }
        Canvas()->Draw(OnCanvas(-123, 45), Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(ShownDabs().count(Dab(OnCanvas(-123, 45), 0.5f)), 1u) << "the sheet still takes drawing";
        world().Step(1, kDt);
    }
}

TEST_F(Keeping, ALightSwitchedByAnEventIsAsItWasLeft) {
    EXPECT_FALSE(Find("Light")->IsActiveSelf());
    GoAwayAndBack();
    EXPECT_FALSE(Find("Light")->IsActiveSelf()) << "never switched: as the scene has it";
    Send("ev_switch");
    world().Step(1, kDt);
    EXPECT_TRUE(Find("Light")->IsActiveSelf());
    GoAwayAndBack();
    EXPECT_TRUE(Find("Light")->IsActiveSelf());
    // Off again equals what the scene has, but it still has to replace the "on" kept from the
    // round before.
    Send("ev_switch");
    world().Step(1, kDt);
    GoAwayAndBack();
    EXPECT_FALSE(Find("Light")->IsActiveSelf());
}

}  // namespace

namespace {

// Paths of the shipped nodes that take marks (a canvas or a stamp) without keeping them in the save.
void MarksNotKept(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out,
                  int& takers) {
    if (!node.is_object()) {
        return;
    }
    const std::string here = path + "/" + node.value("name", std::string("?"));
    bool marks = false;
    bool keeper = false;
    bool saved = false;
    for (const nlohmann::json& b : node.value("behaviours", nlohmann::json::array())) {
        const std::string type = b.value("type", std::string());
        marks = marks || type == "PtdCanvas" || type == "PtdRenderer";
        keeper = keeper || type == "ScourKeepMarks";
        saved = saved || (type == "PtdObject" && b.value("m_isSaveable", false));
    }
    // Counts nodes and not behaviours: a node with a canvas and two stamps adds 1.
    takers += marks ? 1 : 0;
    // The keeper and a saveable PtdObject both have to sit on the node that takes the marks; one
    // without the other is reported.
    if (marks && !(keeper && saved)) {
        out.push_back(here);
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        MarksNotKept(child, here, out, takers);
    }
}

}  // namespace

TEST(ShippedMarks, EveryCanvasAndStampOfAShippedSceneIsKeptWithItsSavedObject) {
    std::vector<std::string> notKept;
    int taking = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        // With exceptions switched off, broken JSON gives a discarded value, so the check below
        // can name the file.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded()) << entry.path();
        for (const nlohmann::json& root : scene.value("nodes", nlohmann::json::array())) {
            MarksNotKept(root, entry.path().stem().string(), notKept, taking);
        }
    }
    // Without this, a scan that found no canvas or stamp at all would leave the list below empty
    // and pass.
    EXPECT_GE(taking, 2) << "the bathroom's soap and the bedroom's paper take marks";
    EXPECT_TRUE(notKept.empty()) << ::testing::PrintToString(notKept);
}
