/*
 * Loads small JSON scenes into a headless world and checks how the runtime reacts to screen shape
 * and to broadcast events. The screen tests read the canvas once loading is done; the navigator
 * tests send events through the game controller, or straight to the component, and watch whether a
 * scene load becomes pending. Behaviour types are registered before a scene that names them is
 * loaded. A test between the two groups checks the size given to a ResizeableImage target without
 * any scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "pretend/GameControllerScene.h"
#include "pretend/PtdNavigatorScene.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdScreenController.h"
#include "pretend/ResizeableImage.h"

using namespace Vantry;
using Platform::Node;
using Platform::ScreenMatchMode;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::RuntimeScene;

namespace {

// The mask starts disabled, so finding it enabled after loading shows that something acted on it.
// Object references are node paths such as Canvas/Group, so renaming a node means changing the
// paths too.
const std::string kScreenScene =
    std::string(R"({"nodes": [)") + Scour::Testing::kRuntimeEngineNode + R"(, {"name": "Canvas",
  "scaler": {"referenceResolution": [1280, 800], "matchMode": 0},
  "mask": {"enabled": false},
  "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Screen"]}],
  "children": [
    {"name": "Screen", "behaviours": [{"type": "PtdScreenController", "m_mainCanvasScaler": "Canvas",
      "m_screenModeIphoneX": 2, "m_mainMask": "Canvas", "m_gameMainGroup": "Canvas/Group"}]},
    {"name": "Group"}]}]})";

struct ScreenCase {
    Vector2 screen;
    ScreenMatchMode mode;
    float groupScaleX;
};

class ScreenShapeTest : public ::testing::TestWithParam<ScreenCase> {};

}  // namespace

TEST_P(ScreenShapeTest, WideScreensGetTheMatchModeAndAWiderGroup) {
    const ScreenCase c = GetParam();
    HeadlessWorld world(c.screen);
    Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(kScreenScene, &error)) << error;
    Node* canvas = world.GetStage().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->GetMask()->IsEnabled());
    EXPECT_EQ(canvas->GetScaler()->MatchMode(), c.mode);
    EXPECT_FLOAT_EQ(canvas->FindChild("Group")->Rect().LocalScale().x, c.groupScaleX);
    EXPECT_FLOAT_EQ(canvas->FindChild("Group")->Rect().LocalScale().y, 1.0f);
}

// The limit is a height of 1.5 times the width, itself still Shrink: 1500/1000 is 1.5 and gets the
// scale 1.08, while 1501/1000 is just above it and switches to MatchWidthOrHeight with scale 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShapeTest,
    ::testing::Values(ScreenCase{{1920, 1080}, ScreenMatchMode::Shrink, 1.08f},
                      ScreenCase{{1000, 1500}, ScreenMatchMode::Shrink, 1.08f},
                      ScreenCase{{1000, 1501}, ScreenMatchMode::MatchWidthOrHeight, 1.0f},
                      ScreenCase{{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1.0f}));

TEST(ResizeableImageTest, TargetTakesTheReferenceSizeRaisedToTheTapThreshold) {
    struct Case {
        Vector2 reference;
        Vector2 target;
    };
    // Each side is raised to 50 on its own: 30x80 becomes 50x80 and 120x20 becomes 120x50, while
    // 60x70 is taken unchanged.
    const Case cases[] = {
        {{30, 80}, {50, 80}}, {{120, 20}, {120, 50}}, {{10, 10}, {50, 50}}, {{60, 70}, {60, 70}}};
    for (const auto& c : cases) {
        Node ref("Ref");
        Node target("Target");
        ref.AddImage();
        target.AddImage();
        ref.Rect().SetSizeDelta(c.reference);
        Pretend::ResizeableImage r{&ref, &target};
        r.Resize();
        EXPECT_EQ(target.Rect().Size(), c.target) << c.reference.x << "x" << c.reference.y;
    }
    Node ref("Ref");
    ref.AddImage();
    Node bare("Bare");
    // This target has no image, so Resize leaves it alone; at 1x1 it is below the threshold, so a
    // resize would show.
    bare.Rect().SetSizeDelta({1, 1});
    Pretend::ResizeableImage missing{&ref, &bare};
    missing.Resize();
    EXPECT_EQ(bare.Rect().Size(), Vector2(1, 1));
}

namespace {

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
        world.SetBuildList({"runtime_rooma", "runtime_roomb"});
    }
    // Takes the JSON of one behaviour and places it after a PtdObject on the node Door, so the
    // navigator becomes a component of that object.
    void Load(const std::string& navigator) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(
            RuntimeScene(R"({"name": "Door", "behaviours": [{"type": "PtdObject"}, )" + navigator + "]}"),
            &error))
            << error;
        gc = Scour::Testing::FindGameController(world);
        ASSERT_NE(gc, nullptr);
    }
    HeadlessWorld world;
    Pretend::PtdGameController* gc = nullptr;
};

}  // namespace

TEST_F(NavigatorTest, MatchingPatternLeavesForItsScene) {
    // The first pattern names a scene outside the build list, so picking it instead of the one
    // whose event id matches could not end in runtime_roomb.
    Load(R"({"type": "PtdNavigatorScene", "m_navSceneEvs": [
        {"m_type": 1, "m_eventId": "ev_kitchen", "m_sceneId": "NoSuchScene"},
        {"m_type": 1, "m_eventId": "ev_go", "m_sceneId": "runtime_roomb"}]})");
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_stay"));
    EXPECT_FALSE(world.Rt().Scenes().HasPendingLoad());
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_go"));
    EXPECT_TRUE(world.Rt().Scenes().HasPendingLoad());
    // The broadcast only requests the load; the active scene changes in this step.
    world.Step();
    EXPECT_EQ(world.Rt().Scenes().ActiveName(), "runtime_roomb");
}

TEST_F(NavigatorTest, InactiveNavigatorStillHearsItsActivationPatterns) {
    Load(R"({"type": "PtdNavigatorScene", "m_isInactive": true,
        "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_unlock", "m_flag": true}],
        "m_navSceneEvs": [{"m_type": 1, "m_eventId": "ev_go", "m_sceneId": "runtime_roomb",
                           "m_sfxs": [{"m_sfxName": "door"}]}]})");
    auto* nav = dynamic_cast<Pretend::PtdNavigatorScene*>(
        gc->GetObjectById("Door")->ComponentSystem().Components().at(0));
    ASSERT_NE(nav, nullptr);
    // Sent directly for the return value, which is false while the navigator is inactive even
    // though the event id matches a pattern.
    EXPECT_FALSE(nav->OnReceiveEvent(BaseSenderEv("ev_go"), Pretend::EventScope::Global));
    EXPECT_FALSE(world.Rt().Scenes().HasPendingLoad());
    gc->BroadcastEvent(nullptr, BaseSenderEv("ev_unlock"));
    EXPECT_TRUE(nav->IsActive());
    EXPECT_FALSE(world.Rt().Scenes().HasPendingLoad());
    // With sounds but no audio system in this run the scene still changes.
    EXPECT_TRUE(nav->OnReceiveEvent(BaseSenderEv("ev_go"), Pretend::EventScope::Global));
    EXPECT_TRUE(world.Rt().Scenes().HasPendingLoad());
}
