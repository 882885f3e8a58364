/*
 * Boots a headless game world from a JSON scene and checks when the rating prompt appears and what
 * each answer leaves behind. Tests broadcast events through the scene's game controller, which
 * drive the counting and asking components, then tap screen points where the buttons lie. Results
 * are read from the rate manager, its persister, the saved file and a launcher that records links
 * instead of opening them. Time moves in world steps, so a test has to step past the button fade
 * before it checks that the prompt has gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "core/VantryEngine.h"
#include "platform/LinkOpener.h"
#include "platform/Node.h"
#include "platform/ParentalGate.h"
#include "pretend/PretendBehaviours.h"
#include "pretend/PtdGameController.h"
#include "pretend/RuntimeBehaviours.h"
#include "rateprompt/RateBehaviours.h"
#include "rateprompt/RateGameManager.h"
#include "rateprompt/RatePersister.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/RecordingLauncher.h"
#include "tween/TweenBehaviours.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using RateGameSystem::RateGameManager;
using RateGameSystem::RatePersister;

namespace {

using Scour::Testing::RecordingLauncher;

// Builds the JSON of one fade tween. Minimum and maximum duration are equal, so the fade takes
// exactly 0.25 s and the step counts in the tests can rely on it. The id is pasted in unescaped
// and must not contain quotes or backslashes.
std::string PressTween(const std::string& id) {
    return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id +
           R"("}, "m_type": 0, "m_fadeData": [{"m_alpha": 0.5, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]})";
}

// The x is an offset from the centre of the view, and the button extends 50 to each side of it.
// The tween id ties a press to its answer, such as "onpressok" for Yes.
std::string Button(const std::string& name, int x, const std::string& tween) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [100, 100]}, "image": {}, "behaviours": [)" + PressTween(tween) + "]}";
}

// An engine with the rate system (threshold 5) and a room whose object counts plays on "ev_play" and asks
// for the prompt on "ev_ask" (threshold checked) and "ev_ask_any" (not checked).
std::string RateScene(bool withRateSystem) {
    // Without the rate system just the template's entry in this list is dropped. The template
    // nodes and the counting and asking components stay in the scene, so those components run with
    // no manager to find.
    const std::string templates =
        withRateSystem ? R"("Engine/Templates/Persisters", "Engine/Templates/Ptd", "Engine/Templates/Rate")"
                       : R"("Engine/Templates/Persisters", "Engine/Templates/Ptd")";
    // The paths in the manager's fields must match the node names further down, so renaming a node
    // means changing both. The raw string is closed and reopened wherever a generated piece is
    // inserted.
    return R"({"nodes": [
      {"name": "Engine", "rect": {"pos": [640, 400], "size": [1280, 800]},
       "behaviours": [{"type": "VantryEngine", "m_systemTemplates": [)" +
           templates + R"(]}],
       "children": [{"name": "Templates", "active": false, "children": [
         {"name": "Persisters", "behaviours": [{"type": "GamePersisters"}, {"type": "PtdPersister"}],
          "children": [{"name": "Rate", "behaviours": [{"type": "RatePersister"}]}]},
         {"name": "Ptd", "behaviours": [{"type": "PtdSystem"}]},
         {"name": "Rate", "rect": {"size": [1280, 800]},
          "behaviours": [{"type": "RateGameManager", "m_showCounter": 5, "m_viewObj": "Engine/Templates/Rate/View",
             "m_buttonYes": "Engine/Templates/Rate/View/Yes", "m_buttonNo": "Engine/Templates/Rate/View/No",
             "m_buttonClose": "Engine/Templates/Rate/View/Close",
             "m_rateGameUrlAndroid": "market://details?id=org.example.scour", "m_storeScheme": "market"}],
          "children": [{"name": "View", "rect": {"size": [800, 400]},
             "behaviours": [)" +
           PressTween("tw_show") + "," + PressTween("tw_hide") + R"(],
             "children": [)" +
           Button("Yes", -200, "onpressok") + "," + Button("No", 0, "onpressno") + "," +
           Button("Close", 200, "onpressclose") + R"(]}]}
       ]}]},
      {"name": "Scene", "rect": {"pos": [640, 400], "size": [1280, 800]},
       "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Game"]}],
       "children": [
         {"name": "Game", "behaviours": [{"type": "PtdGameController", "m_screenId": "room", "m_mainScreen": "Scene/Main", "m_objectRoot": "Scene/Main"}]},
         {"name": "Main", "rect": {"size": [1280, 800]}, "children": [
           {"name": "Counter", "behaviours": [{"type": "PtdObject"},
             {"type": "PtdRateGameCounter", "m_onAddCount": [{"m_type": 1, "m_eventId": "ev_play"}], "m_onExceedMaxEv": {"m_eventId": "ev_enough"}},
             {"type": "PtdShowRateGame", "m_shouldShowRateGame": [{"m_type": 1, "m_eventId": "ev_ask"}], "m_isCheckCounter": true},
             {"type": "PtdShowRateGame", "m_shouldShowRateGame": [{"m_type": 1, "m_eventId": "ev_ask_any"}], "m_isCheckCounter": false}]}
         ]}]}
    ]})";
}

// Screen points of the three buttons: the view is centred on a 1280x800 screen.
const Vector2 kYes{440, 400};
// A button's x in RateScene is added to the screen centre at 640: -200 gives 440 for Yes and 200
// gives 840 for Close. Moving a button there means changing its point here.
const Vector2 kNo{640, 400};
const Vector2 kClose{840, 400};

// Fixture that starts each test with a freshly booted world containing the rate system, with
// nothing counted or answered yet.
class RatePrompt : public ::testing::Test {
protected:
    void SetUp() override { Boot(world); }
    // Takes the world as a parameter so that a test can boot a second one as the next run. The
    // scene names its behaviours by type string, so they are registered before it is loaded.
    void Boot(Scour::Testing::HeadlessWorld& w, bool withRateSystem = true) {
        Core::RegisterCoreBehaviours(w.Rt().Registry());
        Core::RegisterPersisterBehaviours(w.Rt().Registry());
        Pretend::RegisterPretendBehaviours(w.Rt().Registry());
        Pretend::RegisterRuntimeBehaviours(w.Rt().Registry());
        Tween::RegisterTweenBehaviours(w.Rt().Registry());
        RateGameSystem::RegisterRateBehaviours(w.Rt().Registry());
        // The world owns the launcher, while the list of opened links stays in the fixture where
        // tests can read it. A second world booted here records into the same list.
        w.Rt().Links().SetLauncher(std::make_unique<RecordingLauncher>(opened));
        std::string error;
        ASSERT_TRUE(w.LoadSceneText(RateScene(withRateSystem), &error)) << error;
        w.Step();
    }
    // Goes through the engine singleton rather than the fixture's world and dereferences without a
    // check, so it needs a booted engine that has the rate system.
    RateGameManager& Manager() { return *Core::VantryEngine::Instance()->GetSystem<RateGameManager>(); }
    RatePersister& Persister() { return *Manager().Persister(); }
    // Broadcasts in the fixture's own world, with no sender object. A test with a second world has
    // to fetch that world's controller itself.
    void Send(const char* id, int times = 1) {
        auto* gc = world.GetStage().Find("Scene/Game")->GetBehaviour<Pretend::PtdGameController>();
        for (int i = 0; i < times; ++i) {
            gc->BroadcastEvent(nullptr, BaseSenderEv(id));
        }
    }
    // A file that is missing or cannot be opened gives an empty string, not a failure of its own.
    std::string SavedFile() {
        std::ifstream in(world.DataFolder() / RatePersister::kFileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Two fingers on the gate's two buttons for the whole hold time.
    void PassGate() {
        // A failed assertion here leaves this helper but not the calling test, which then goes on
        // to its own checks.
        Platform::ParentalGate* gate = world.Rt().Links().Gate();
        ASSERT_NE(gate, nullptr);
        const Vector2 left = gate->HoldButton(0)->Rect().WorldPosition();
        const Vector2 right = gate->HoldButton(1)->Rect().WorldPosition();
        // The second argument tells the fingers apart, so both buttons are held at once.
        world.Backend().Down(left, 0);
        world.Backend().Down(right, 1);
        // 20 steps make 2.5 s, so a default step is 0.125 s and the 0.25 s fade spans two of them.
        world.Step(20);  // 2.5 s
        world.Backend().Up(left, 0);
        world.Backend().Up(right, 1);
        world.Step();
    }
    // Declared before the world so that it is destroyed after it, because the world's launcher
    // writes into this list.
    std::vector<std::string> opened;
    Scour::Testing::HeadlessWorld world;
};

}  // namespace

// With a threshold of 5, four plays are too few, and the refused request leaves the count at 4.
// The fifth play lets the prompt through, and showing it resets the count to 0.
TEST_F(RatePrompt, CountsPlaysAndShowsOnlyFromTheThresholdThenCountsAgain) {
    EXPECT_FALSE(Manager().IsShown());
    Send("ev_play", 4);
    Send("ev_ask");
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_EQ(Persister().RateGameCount(), 4);
    Send("ev_play");
    Send("ev_ask");
    EXPECT_TRUE(Manager().IsShown());
    EXPECT_EQ(Persister().RateGameCount(), 0);
}

TEST_F(RatePrompt, AskingWithoutTheCheckShowsAtAnyCount) {
    Send("ev_ask_any");
    EXPECT_TRUE(Manager().IsShown());
}

TEST_F(RatePrompt, OkOpensTheStoreOnceAfterTheGateAndEndsThePromptingForGood) {
    Send("ev_ask_any");
    world.Tap(kYes);
    world.Tap(kYes);  // a second press on the same prompt is no second answer
    // Three steps are 0.375 s, enough to outlast the 0.25 s fade.
    world.Step(3);
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_TRUE(opened.empty());  // nothing leaves the game before a grown-up agrees
    PassGate();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "market://details?id=org.example.scour");
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    // The text is compared exactly, so key order and spacing matter. The test requests no save
    // itself; answering must have written the file.
    EXPECT_EQ(SavedFile(), R"({"m_stopRateGame":true,"m_counter":0})");
    Send("ev_play", 9);
    Send("ev_ask_any");
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_EQ(Persister().RateGameCount(), 0);

    // The next run reads the answer and never asks again.
    const std::string saved = SavedFile();
    Scour::Testing::HeadlessWorld next;
    {
        // The inner block closes the stream, so the text is on disk before the next world boots
        // and reads it.
        std::ofstream out(next.DataFolder() / RatePersister::kFileName);
        out << saved;
    }
    Boot(next);
    auto* gc = next.GetStage().Find("Scene/Game")->GetBehaviour<Pretend::PtdGameController>();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_ask_any"));
    EXPECT_FALSE(Core::VantryEngine::Instance()->GetSystem<RateGameManager>()->IsShown());
}

// No is tapped first and its fade is still running when Yes is tapped. The missing gate shows that
// the second tap started nothing, while prompting is stopped for good.
TEST_F(RatePrompt, NoThenOkDuringTheFirstTweenAnswersNoOnly) {
    Send("ev_ask_any");
    world.Tap(kNo);
    world.Tap(kYes);
    world.Step(4);
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_TRUE(Persister().StopRateGame());
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    EXPECT_TRUE(opened.empty());
    Send("ev_ask_any");
    EXPECT_FALSE(Manager().IsShown());
}

// Closing leaves the stop flag unset, unlike Yes and No. The count was reset when the prompt
// appeared, so the next checked request fails until five more plays are counted.
TEST_F(RatePrompt, ClosingPutsItOffAndTheNextPromptNeedsTheThresholdAgain) {
    Send("ev_play", 5);
    Send("ev_ask");
    ASSERT_TRUE(Manager().IsShown());
    world.Tap(kClose);
    world.Step(3);
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_FALSE(Persister().StopRateGame());
    // Saving must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "ratedata.txt.tmp"));
    Send("ev_ask");
    EXPECT_FALSE(Manager().IsShown());
    Send("ev_play", 5);
    Send("ev_ask");
    EXPECT_TRUE(Manager().IsShown());
}

TEST_F(RatePrompt, TheCountStopsAtTheLargestNumberAndOnceAnswered) {
    // Starting one below the limit, the first of three plays reaches 2147483647 and the other two
    // must leave it there instead of overflowing.
    Persister().SetRateGameCount(std::numeric_limits<std::int32_t>::max() - 1);
    Send("ev_play", 3);
    EXPECT_EQ(Persister().RateGameCount(), std::numeric_limits<std::int32_t>::max());
    Persister().SetRateGameCount(2);
    Persister().SetStopRateGame(true);
    Send("ev_play", 3);
    EXPECT_EQ(Persister().RateGameCount(), 2);
}

// Stands outside the fixture, whose SetUp would boot a world with the rate system. Both events
// must pass harmlessly when the components find no manager.
TEST(RatePromptAbsent, ComponentsWithoutTheRateSystemDoNothing) {
    Scour::Testing::HeadlessWorld world;
    Core::RegisterCoreBehaviours(world.Rt().Registry());
    Core::RegisterPersisterBehaviours(world.Rt().Registry());
    Pretend::RegisterPretendBehaviours(world.Rt().Registry());
    Pretend::RegisterRuntimeBehaviours(world.Rt().Registry());
    Tween::RegisterTweenBehaviours(world.Rt().Registry());
    RateGameSystem::RegisterRateBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(RateScene(false), &error)) << error;
    world.Step();
    auto* gc = world.GetStage().Find("Scene/Game")->GetBehaviour<Pretend::PtdGameController>();
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_play"));
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_ask_any"));
    EXPECT_EQ(Core::VantryEngine::Instance()->GetSystem<RateGameManager>(), nullptr);
}
