/*
 * Tests screens, navigators, masks and link buttons in full headless scenes that small helpers
 * assemble as JSON text. The fixture registers the behaviours, loads a scene, takes the screen
 * manager from the Canvas node and adds a recording listener. Tests then ask the view manager to
 * switch views, or tap a navigator, and step the world so the fades can run. They check three
 * things that change at different times: the stack of showings, the nodes' active flags and the
 * notices heard. Fades last half a second, so eight steps of 0.125 s are enough to finish a
 * transition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioBehaviours.h"
#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "core/VantryEngine.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "pretend/PretendBehaviours.h"
#include "testkit/HeadlessWorld.h"
#include "tween/TweenBehaviours.h"
#include "ui/CScreen.h"
#include "ui/CScreenManager.h"
#include "ui/UiBehaviours.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;
using UI::CScreenManager;
using UI::CViewManager;
using UI::ViewState;

namespace {

// A fade of half a second on the screen's image, under the given id.
std::string Fade(const std::string& id, float alpha) {
    // Equal minimum and maximum give the duration range a single value, so tests can count steps.
    // The id decides when the fade plays, since a screen picks its show and hide tweens by id.
    return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 0, "m_fadeData": [
      {"m_alpha": )" +
           std::to_string(alpha) +
           R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]})";
}

// The name becomes both the node's name and its view id, so a test can use one string for Shown
// and SwitchView. With no tweens the separating comma is left out too, or the behaviour list would
// not be valid JSON.
std::string Screen(const std::string& name, bool isDefault, const std::string& tweens,
                   const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "rect": {"size": [200, 200]}, "image": {"color": "#FFFFFF"},
      "behaviours": [{"type": "CScreen", "m_data": {"m_viewId": ")" +
           name + R"(", "m_isDefault": )" + (isDefault ? "true" : "false") + "}}" +
           (tweens.empty() ? "" : ", " + tweens) + R"(], "children": [)" + children + "]}";
}

// Builds a tappable node; hitTest on its image is what lets a tap reach it. The target and flag
// describe the switch to ask for, and listeners is the text of a JSON array of node paths, so it
// must bring its own brackets and quotes.
std::string Navigator(const std::string& name, Vector2 pos, const std::string& target, bool flag,
                      const std::string& listeners = "[]") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " +
           std::to_string(pos.y) + R"(], "size": [80, 80]}, "image": {"color": "#FF0000", "hitTest": true},
      "behaviours": [{"type": "ScreenNavigator", "m_data": {"m_viewId": ")" +
           target + R"(", "m_flag": )" + (flag ? "true" : "false") +
           R"(, "m_sfx": {"m_sfxName": "pop"}}, "m_listeners": )" + listeners + "}]}";
}

// Both components and children are pasted between brackets as they are, so callers pass quoted
// paths and whole nodes already joined by commas. The Engine node brings the audio system that
// Sfx() needs, and the manager sits on Canvas, where Load() looks for it.
std::string ScreensScene(bool stackable, const std::string& components, const std::string& children,
                         int transitionType = 0) {
    return R"({"nodes": [{"name": "Engine", "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@AudioSystem"]}]},
      {"name": "Canvas",
      "rect": {"pos": [640, 400], "size": [1280, 800]},
      "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Canvas"]},
        {"type": "CScreenManager", "m_isStackable": )" +
           std::string(stackable ? "true" : "false") + R"(, "m_transitionType": )" +
           std::to_string(transitionType) + R"(, "m_viewComponents": [)" + components + R"(]}],
      "children": [)" +
           children + "]}]}";
}

// Keeps notices in the order they arrive, so tests can check the sequence as well as the content;
// tests clear the list to look at one switch alone.
class Listener : public UI::IViewListener {
public:
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        heard.emplace_back(viewId, state);
    }
    std::vector<std::pair<std::string, ViewState>> heard;
};

class ScreensTest : public ::testing::Test {
protected:
    // The registry must know these types before a scene is loaded, because the JSON names its
    // behaviours by type.
    ScreensTest() {
        Platform::BehaviourRegistry& r = world.Rt().Registry();
        Core::RegisterCoreBehaviours(r);
        Core::RegisterPersisterBehaviours(r);
        Audio::RegisterAudioBehaviours(r);
        Pretend::RegisterPretendBehaviours(r);
        Tween::RegisterTweenBehaviours(r);
        UI::RegisterUiBehaviours(r);
    }

    void Load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(scene, &error)) << error;
        manager = world.GetStage().Find("Canvas")->GetBehaviour<CScreenManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->ViewManager(), nullptr);
        // The listener joins after the scene has started, so notices sent during loading are not
        // recorded. This is why a default screen's appearance is heard only as DidAppear.
        manager->AddScreenListener(listener);
    }
    // Goes through the manager on each call, since a test that loads a second scene gets a new
    // manager.
    CViewManager& Views() { return *manager->ViewManager(); }
    Node* Find(const std::string& path) { return world.GetStage().Find(path); }
    // Reads the node's own flag, not its parents'. The node must exist: after a screen is freed,
    // Find gives null, so tests check that case with FindView or Find instead.
    bool Shown(const std::string& name) { return Find("Canvas/" + name)->IsActiveSelf(); }
    Audio::SfxManager& Sfx() {
        return *Core::VantryEngine::Instance()
                    ->GetSystem<Audio::AudioSystem>()
                    ->GetManager<Audio::SfxManager>();
    }

    HeadlessWorld world;
    CScreenManager* manager = nullptr;
    Listener listener;
};

const std::string kTwoScreens = "\"Canvas/A\", \"Canvas/B\"";
// The capitals in B's show id are deliberate: they prove that tween ids match ignoring case,
// whereas view ids do not.
const std::string kFadingScreens =
    Screen("A", true, Fade("onshowscreen", 1) + ", " + Fade("onhidescreen", 0)) + ", " +
    Screen("B", false, Fade("OnShowScreen", 1) + ", " + Fade("onhidescreen", 0));

}  // namespace

TEST_F(ScreensTest, DefaultScreenShowsAtStartAndOthersHideWithoutANotice) {
    Load(ScreensScene(false, kTwoScreens, kFadingScreens));
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
    ASSERT_EQ(Views().Showings().size(), 1u);
    EXPECT_TRUE(Views().IsTransitioning());  // A's show transition runs
    // Eight steps make one second, which covers the update that ends the zero delay and the
    // half-second fade.
    world.Step(8, 0.125f);
    EXPECT_FALSE(Views().IsTransitioning());
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], std::make_pair(std::string("A"), ViewState::DidAppear));
}

TEST_F(ScreensTest, ShowingAnotherScreenHidesTheTopOneAndRefusesWhileTheyMove) {
    Load(ScreensScene(false, kTwoScreens, kFadingScreens));
    world.Step(8, 0.125f);
    listener.heard.clear();

    // Each refusal has its own cause: a state already reached, in both directions, an unknown id,
    // and an id in the wrong case. None of them may start a transition, or the real switch below
    // would be refused.
    EXPECT_FALSE(Views().SwitchView("A", true)) << "already shown";
    EXPECT_FALSE(Views().SwitchView("B", false)) << "already hidden";
    EXPECT_FALSE(Views().SwitchView("nope", true));
    EXPECT_FALSE(Views().SwitchView("b", true)) << "view ids compare exactly";

    ASSERT_TRUE(Views().SwitchView("B", true));  // "OnShowScreen" serves as the show tween
    EXPECT_TRUE(Shown("A")) << "A stays visible until its hide transition ends";
    EXPECT_TRUE(Shown("B"));
    // One call starts both transitions, and the leaving screen is announced before the arriving
    // one. The two closing notices keep that order.
    const std::vector<std::pair<std::string, ViewState>> started = {{"A", ViewState::WillDisappear},
                                                                    {"B", ViewState::WillAppear}};
    EXPECT_EQ(listener.heard, started);
    EXPECT_FALSE(Views().SwitchView("A", true)) << "refused, not queued, while a transition runs";

    world.Step(8, 0.125f);
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    ASSERT_EQ(listener.heard.size(), 4u);
    EXPECT_EQ(listener.heard[2].second, ViewState::DidDisappear);
    EXPECT_EQ(listener.heard[3], std::make_pair(std::string("B"), ViewState::DidAppear));
    ASSERT_EQ(Views().Showings().size(), 1u);
    EXPECT_EQ(Views().Showings()[0]->GetViewData().m_viewId, "B");
}

TEST_F(ScreensTest, AScreenWithoutTransitionsSwitchesAtOnceAndNobodyHears) {
    Load(ScreensScene(true, kTwoScreens, Screen("A", false, "") + ", " + Screen("B", false, "")));
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Views().Showings().empty());
    // With no tweens to wait for, the active flag changes inside the call itself, so no step is
    // needed. Notices belong to transitions, and none runs here.
    ASSERT_TRUE(Views().SwitchView("A", true));
    EXPECT_TRUE(Shown("A"));
    ASSERT_TRUE(Views().SwitchView("A", false));
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(ScreensTest, ShowingOnAnEmptyStackHidesNothing) {
    // Not stackable, and nothing is shown at start: the first show finds no view on top to hide.
    Load(ScreensScene(false, kTwoScreens, Screen("A", false, "") + ", " + Screen("B", false, "")));
    ASSERT_TRUE(Views().SwitchView("A", true));
    // Empties the stack a second time, so B's show also finds nothing on top, this time after a
    // screen has come and gone.
    ASSERT_TRUE(Views().SwitchView("A", false));
    ASSERT_TRUE(Views().SwitchView("B", true));
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_EQ(Views().Showings().size(), 1u);
}

TEST_F(ScreensTest, HidingAScreenTakesThatScreenOffTheStackAndALeavingScreenCountsAsHidden) {
    Load(ScreensScene(true, kTwoScreens, kFadingScreens));
    ASSERT_TRUE(Views().SwitchView("B", true));  // stackable: shown on top of A, while A still appears
    world.Step(8, 0.125f);
    ASSERT_EQ(Views().Showings().size(), 2u);

    // A lies below B in the stack, so removing the top entry instead of the named one would be
    // caught here.
    ASSERT_TRUE(Views().SwitchView("A", false));
    EXPECT_FALSE(Views().SwitchView("A", false)) << "A is already on its way out";
    // The stack drops A as soon as the hide starts, although its node stays active until the fade
    // is over. That is also why the second hide counts as already done.
    ASSERT_EQ(Views().Showings().size(), 1u);
    EXPECT_EQ(Views().Showings()[0]->GetViewData().m_viewId, "B") << "A left, not the top";
    world.Step(8, 0.125f);
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
}

TEST_F(ScreensTest, AScreenShownAgainWhileItLeavesStays) {
    Load(ScreensScene(true, kTwoScreens, kFadingScreens));
    world.Step(8, 0.125f);
    ASSERT_TRUE(Views().SwitchView("A", false));
    world.Step(1, 0.125f);
    // One step into the hide, A is off the stack but still active. Showing it must cancel the
    // pending hide; otherwise the end of that fade would switch the node off under the new show.
    ASSERT_TRUE(Views().SwitchView("A", true));
    world.Step(8, 0.125f);
    EXPECT_TRUE(Shown("A")) << "the old hide must not end the new show";
    ASSERT_EQ(Views().Showings().size(), 1u);
}

TEST_F(ScreensTest, TwoScreensWithOneIdKeepTheFirst) {
    Platform::LogSink sink(false);
    // The sink is created first because the clash is reported during loading. The second node is
    // written out by hand, as Screen() would give it the same name as its view id, and here the
    // two must differ.
    Load(ScreensScene(true, "\"Canvas/A\", \"Canvas/A2\"",
                      Screen("A", true, "") + R"(, {"name": "A2", "behaviours": [{"type": "CScreen",
                        "m_data": {"m_viewId": "A", "m_isDefault": false}}]})"));
    EXPECT_TRUE(sink.Contains("two views have the id \"A\"", Platform::LogLevel::Error));
    EXPECT_TRUE(Shown("A"));
    // A managed view that is not the default would have been hidden at start, so an active node
    // shows that the manager left it alone.
    EXPECT_TRUE(Find("Canvas/A2")->IsActiveSelf()) << "the second is not managed";
    EXPECT_EQ(Views().FindView("A"), Find("Canvas/A")->GetBehaviour<UI::CScreen>());
}

TEST_F(ScreensTest, ScreensTakeTheirTweensDownToANestedScreenButNotFromIt) {
    Load(ScreensScene(
        true, "\"Canvas/Outer\", \"Canvas/Outer/Inner\"",
        Screen("Outer", true, Fade("onshowscreen", 1),
               R"({"name": "Part", "image": {"color": "#FFFFFF"}, "behaviours": [)" +
                   Fade("onshowscreen", 1) + "]}, " + Screen("Inner", false, Fade("onshowscreen", 1)))));
    auto* outer = Find("Canvas/Outer")->GetBehaviour<UI::CScreen>();
    auto* inner = Find("Canvas/Outer/Inner")->GetBehaviour<UI::CScreen>();
    // Outer collects its own fade and the one on Part, an ordinary child. The search stops at
    // Inner, which is a screen itself and keeps its single fade.
    EXPECT_EQ(outer->Tweens().size(), 2u);
    EXPECT_EQ(inner->Tweens().size(), 1u);
    world.Step(8, 0.125f);
    EXPECT_FALSE(Find("Canvas/Outer/Inner")->IsActiveSelf())
        << "the outer show does not play the inner's tweens";
}

TEST_F(ScreensTest, NavigatorsSwitchWithTheirSoundAndShowTheirListeners) {
    // Navigators are listed among the manager's view components just like screens. Badge starts
    // inactive and is a listener of the ToB navigator only.
    Load(ScreensScene(
        false, kTwoScreens + ", \"Canvas/ToB\", \"Canvas/ToA\"",
        kFadingScreens + ", " + Navigator("ToB", {-400, 0}, "B", true, R"(["Canvas/Badge"])") + ", " +
            Navigator("ToA", {400, 0}, "A", true) +
            R"(, {"name": "Badge", "active": false, "rect": {"pos": [0, 300], "size": [10, 10]}})"));
    EXPECT_FALSE(Find("Canvas/Badge")->IsActiveSelf());
    // One step leaves A's opening fade unfinished, so the first tap comes during a transition and
    // must be refused along with its sound.
    world.Step(1, 0.125f);
    const Vector2 toB = Find("Canvas/ToB")->Rect().WorldPosition();
    world.Tap(toB);
    EXPECT_FALSE(Shown("B")) << "A's show transition still runs: refused";
    EXPECT_FALSE(Sfx().IsSoundPlaying("pop")) << "a refused switch plays no sound";
    world.Step(8, 0.125f);

    world.Tap(toB);
    EXPECT_TRUE(Shown("B"));
    EXPECT_TRUE(Sfx().IsSoundPlaying("pop"));
    // Badge follows B's notices: it is on right after the tap that starts B's show, and off as
    // soon as B begins to leave, without waiting for either fade.
    EXPECT_TRUE(Find("Canvas/Badge")->IsActiveSelf());
    world.Step(8, 0.125f);
    world.Tap(Find("Canvas/ToA")->Rect().WorldPosition());
    EXPECT_FALSE(Find("Canvas/Badge")->IsActiveSelf()) << "B will disappear";
}

TEST_F(ScreensTest, AMaskClipsItsChildrenOnceTheSceneStarts) {
    Load(ScreensScene(false, "", R"({"name": "Strip", "behaviours": [{"type": "UIMask"}]})"));
    world.Step(1);
    Node* strip = Find("Canvas/Strip");
    // The scene gives the node no mask of its own, so one found here was added by the behaviour.
    ASSERT_NE(strip->GetMask(), nullptr);
    EXPECT_TRUE(strip->GetMask()->IsEnabled());
}

TEST_F(ScreensTest, ALinkButtonPulsesAndAsksAGrownUpBeforeItsLinkOpens) {
    Load(ScreensScene(false, "", R"({"name": "Store", "rect": {"size": [100, 100]},
      "image": {"color": "#FFFFFF", "hitTest": true},
      "behaviours": [{"type": "UrlButton", "LinkAndroid": "https://example.org/more"}]},
      {"name": "Empty", "rect": {"pos": [300, 0], "size": [100, 100]}, "image": {"color": "#FFFFFF", "hitTest": true},
      "behaviours": [{"type": "UrlButton"}]})"));
    Node* store = Find("Canvas/Store");
    float peak = 1.0f;
    float afterPeak = 2.0f;
    for (int frame = 0; frame < 24; ++frame) {  // three seconds
        world.Step(1, 0.125f);
        const float s = store->Rect().LocalScale().x;
        // Each new or equal maximum resets afterPeak, so it holds the lowest scale seen since the
        // last peak. Scales of 1.0, 1.08, 1.1 and 1.04 would leave 1.1 and 1.04. If the button
        // only grew, afterPeak would stay at 2 and the last check would fail.
        if (s >= peak) {
            peak = s;
            afterPeak = 2.0f;
        } else {
            afterPeak = std::min(afterPeak, s);
        }
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LE(peak, 1.1f + 1e-4f);
    EXPECT_LT(afterPeak, peak - 0.02f) << "it shrinks back: a pulse, not a growth";

    Platform::LogSink sink(false);
    // The button without a link is tapped first, while no gate is open, so the null check speaks
    // for this tap alone.
    world.Tap(Find("Canvas/Empty")->Rect().WorldPosition());
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    EXPECT_TRUE(sink.Contains("has no link", Platform::LogLevel::Info));
    world.Tap(store->Rect().WorldPosition());
    EXPECT_NE(world.Rt().Links().Gate(), nullptr) << "the link waits behind the grown-up check";
}

TEST_F(ScreensTest, AFreedScreenOrNavigatorIsForgottenAndTheOthersStillSwitch) {
    Load(ScreensScene(false, kTwoScreens + ", \"Canvas/ToB\"",
                      kFadingScreens + ", " + Navigator("ToB", {-400, 0}, "B", true, R"(["Canvas/Badge"])") +
                          R"(, {"name": "Badge", "active": false, "rect": {"size": [10, 10]}})"));
    world.Step(8, 0.125f);
    // The navigator goes first, then the screen it leads to. The two steps let the removal finish
    // before the lookups below, which expect both the node and the view to be gone.
    world.GetStage().Free(Find("Canvas/ToB"));
    world.GetStage().Free(Find("Canvas/B"));
    world.Step(2, 0.125f);
    ASSERT_EQ(Find("Canvas/B"), nullptr);

    EXPECT_EQ(Views().FindView("B"), nullptr);
    EXPECT_FALSE(Views().SwitchView("B", true)) << "a freed screen cannot be shown";
    listener.heard.clear();
    // Hiding A sends notices to the remaining listeners, so an entry kept for the freed navigator
    // would be called here. Showing A again then starts from an empty stack.
    EXPECT_TRUE(Views().SwitchView("A", false));
    EXPECT_FALSE(listener.heard.empty()) << "the others still hear; the navigator that listened is gone";
    world.Step(8, 0.125f);
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Views().SwitchView("A", true));
    world.Step(8, 0.125f);
    EXPECT_TRUE(Shown("A"));
}

TEST_F(ScreensTest, AScreenFreedInTheMiddleOfItsTransitionTakesItsTweensAlong) {
    // B fades in, A fades out; B goes half way, then B goes, or only the part of B that fades.
    struct Case {
        const char* freed;
        bool screenStays;
    };
    // The screen B has no tweens itself; its fades sit on the child Glow. Freeing B removes screen
    // and tweens together, while freeing Glow leaves a screen whose transition has lost everything
    // it was playing.
    const Case cases[] = {{"Canvas/B", false}, {"Canvas/B/Glow", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freed);
        // Loading again for the second case starts from a fresh scene, and Load also fetches the
        // new manager and adds the listener to it.
        Load(ScreensScene(false, kTwoScreens,
                          Screen("A", true, Fade("onshowscreen", 1) + ", " + Fade("onhidescreen", 0)) + ", " +
                              Screen("B", false, "",
                                     R"({"name": "Glow", "rect": {"size": [50, 50]}, "image": {},
                                         "behaviours": [)" +
                                         Fade("onshowscreen", 1) + ", " + Fade("onhidescreen", 0) + "]}")));
        world.Step(8, 0.125f);
        ASSERT_TRUE(Views().SwitchView("B", true));
        // A quarter of a second is less than the fade's half second, so both B's show and A's hide
        // are still running when the node is freed.
        world.Step(2, 0.125f);
        ASSERT_TRUE(Views().IsTransitioning());
        world.GetStage().Free(Find(c.freed));
        world.Step(8, 0.125f);
        // A transition that kept waiting for the freed tweens would never end, and the manager
        // would then refuse the switches that follow. A's hide must still complete as usual.
        EXPECT_FALSE(Views().IsTransitioning()) << "nothing of the freed tweens is left to play";
        EXPECT_FALSE(Shown("A"));
        listener.heard.clear();
        EXPECT_TRUE(Views().SwitchView("A", true)) << "the screens switch on";
        world.Step(8, 0.125f);
        EXPECT_TRUE(Shown("A"));
        if (c.screenStays) {
            EXPECT_FALSE(Shown("B"));
            // With Glow gone, B has no show tween left, so it appears without a fade while A still
            // fades out.
            EXPECT_TRUE(Views().SwitchView("B", true))
                << "the screen left without its fading part still shows";
            world.Step(1, 0.125f);
            EXPECT_TRUE(Shown("B"));
        } else {
            EXPECT_EQ(Views().FindView("B"), nullptr);
        }
    }
}

TEST_F(ScreensTest, ANavigatorWhoseScreenManagerIsFreedFirstDoesNothingOnATap) {
    std::string error;
    // The manager sits on Screens here, with the navigator outside it, so that freeing Screens
    // takes the manager and both views but leaves the navigator. Load() cannot be used, because it
    // expects the manager on Canvas.
    ASSERT_TRUE(world.LoadSceneText(
        R"({"nodes": [{"name": "Engine", "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@AudioSystem"]}]},
          {"name": "Canvas", "rect": {"pos": [640, 400], "size": [1280, 800]},
           "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Screens"]}],
           "children": [
             {"name": "Screens", "rect": {"size": [1280, 800]},
              "behaviours": [{"type": "CScreenManager",
                "m_viewComponents": ["Canvas/Screens/A", "Canvas/Screens/B", "Canvas/ToB"]}],
              "children": [)" +
            kFadingScreens + R"(]},
             )" +
            Navigator("ToB", {-400, 0}, "B", true) + "]}]}",
        &error))
        << error;
    world.Step(8, 0.125f);
    world.GetStage().Free(Find("Canvas/Screens"));
    world.Step(2, 0.125f);
    ASSERT_EQ(Find("Canvas/Screens"), nullptr);
    ASSERT_NE(Find("Canvas/ToB"), nullptr);
    // The navigator can still be hit, but the manager it would ask has gone. The tap must end
    // quietly, and the missing sound shows that no switch was taken as done.
    world.Tap(Find("Canvas/ToB")->Rect().WorldPosition());
    world.Step(2, 0.125f);
    EXPECT_FALSE(Sfx().IsSoundPlaying("pop")) << "no switch, so no sound";
}
