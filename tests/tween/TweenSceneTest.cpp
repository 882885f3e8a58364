#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/Picture.h"
#include "testkit/HeadlessWorld.h"
#include "tween/TweenBehaviours.h"
#include "tween/TweenChainer.h"
#include "tween/TweenMove.h"

namespace Vantry::Tween {
namespace {

using Platform::Node;
using Platform::Vector2;

// Frames of 1/16 s stay below the runtime's frame-time cap and add up exactly.
constexpr float kDt = 1.0f / 16.0f;

std::string ReadScene(const std::string& name) {
    std::ifstream in(std::filesystem::path(SCOUR_TEST_DATA_DIR) / "scenes" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TweenScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTweenBehaviours(m_world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(m_world.LoadSceneText(ReadScene("tween_playground.json"), &error)) << error;
        m_canvas = m_world.GetStage().Find("Canvas");
        ASSERT_NE(m_canvas, nullptr);
    }
    Node& Find(const char* path) { return *m_canvas->FindPath(path); }

    Scour::Testing::HeadlessWorld m_world;
    Node* m_canvas = nullptr;
};

TEST_F(TweenScene, ChainerPlaysItsIdsAndSteppingMovesTheNodes) {
    Node& duck = Find("Duck");
    Node& boat = Find("Boat");
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(-400, 150));
    m_world.Step(1, kDt);  // ends the zero delay
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(-400, 150));
    m_world.Step(8, kDt);
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(0, 150));
    EXPECT_EQ(Find("Score").GetText()->GetString(), "50");
    // The other target: the boat rises by 200 in half a second, played through the mover's id ignoring case.
    EXPECT_EQ(boat.Rect().AnchoredPosition(), Vector2(0, -50));
    m_world.Step(9, kDt);
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(400, 150));
    EXPECT_EQ(Find("Score").GetText()->GetString(), "100");
    auto* chainer = m_canvas->GetBehaviour<TweenChainer>();
    ASSERT_NE(chainer, nullptr);
    EXPECT_TRUE(chainer->Tweener()->IsTweenPlaying("blink"));  // loops for ever
    EXPECT_FALSE(chainer->Tweener()->IsTweenPlaying("slide"));
}

TEST_F(TweenScene, BadEntriesAreLoggedOnceAndPlayNothing) {
    // The fade's object has no image: one line at set-up, nothing at play.
    EXPECT_EQ(m_world.Rt().GetLog().Count("\"ghost\""), 1);
    m_world.Step(20, kDt);
    EXPECT_EQ(m_world.Rt().GetLog().Count("\"ghost\""), 1);
    EXPECT_EQ(m_world.Rt().GetLog().Count("noSuchId"), 0);
    EXPECT_EQ(Find("Mover").Rect().LocalScale(), Vector2(1, 1));
}

TEST_F(TweenScene, FlipBookRunsThereAndBackHoldingTheEndFrameTwice) {
    Node& spot = Find("Spot");
    std::vector<std::string> runs;
    std::vector<int> lengths;
    for (int i = 0; i < 60; ++i) {
        m_world.Step(1, kDt);
        const std::string name = spot.GetImage()->GetSprite()->Name();
        if (runs.empty() || runs.back() != name) {
            runs.push_back(name);
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    const std::vector<std::string> expected = {"spot1", "spot2", "spot3", "spot2", "spot1", "spot2", "spot3"};
    ASSERT_GE(runs.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(runs.begin(), runs.begin() + 7), expected);
    // Each frame shows for its 0.125 s plus the update that ends its zero delay; at the turn the end frame
    // runs twice in a row.
    EXPECT_EQ(lengths[1], 4);
    EXPECT_EQ(lengths[2], 8);
    EXPECT_EQ(lengths[4], 8);
    // Frame 2 is shown at most 90 units on its larger side and at its own position; frame 3 has no position
    // and stays where frame 2 put it.
    Vector2 size = spot.Rect().Size();
    EXPECT_LE(std::max(size.x, size.y), 90.0f + 1e-4f);
}

TEST_F(TweenScene, ReplayPutsRunningTweensAtTheirEndsThenPlaysAgain) {
    auto* chainer = m_canvas->GetBehaviour<TweenChainer>();
    Node& duck = Find("Duck");
    m_world.Step(5, kDt);
    chainer->Replay();
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(400, 150));
    m_world.Step(17, kDt);
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(400, 150));  // a To move from its own end stays there
    // The boat's By move starts again from its end.
    EXPECT_EQ(Find("Boat").Rect().AnchoredPosition(), Vector2(0, 150));
}

// Nodes freed in the middle of the scene: the chainer and the tweens that animate them let go of them, and
// the rest plays on.
TEST_F(TweenScene, FreedNodesLeaveTheChainerAndTheTweensThatAnimateThem) {
    auto* chainer = m_canvas->GetBehaviour<TweenChainer>();
    ASSERT_NE(chainer, nullptr);
    m_world.Step(3, kDt);
    ASSERT_TRUE(chainer->Tweener()->IsTweenPlaying("blink"));
    ASSERT_TRUE(chainer->Tweener()->IsTweenPlaying("carry"));
    // The flip-book's own node, and the boat that the mover's tween carries from another node.
    m_world.GetStage().Free(&Find("Spot"));
    m_world.GetStage().Free(&Find("Boat"));
    m_world.Step(3, kDt);
    EXPECT_EQ(chainer->Tweener()->GetExistingTween("blink"), nullptr);
    ASSERT_NE(chainer->Tweener()->GetExistingTween("carry"), nullptr);
    EXPECT_FALSE(chainer->Tweener()->IsTweenPlaying("carry"));
    Node& duck = Find("Duck");
    m_world.Step(14, kDt);
    EXPECT_EQ(duck.Rect().AnchoredPosition(), Vector2(400, 150));
    // The group that held the endless flip-book ends with the others.
    EXPECT_EQ(chainer->Tweener()->GroupCount(), 0u);
    // Asked for again, the carry has nothing left to move: its group ends on the next update.
    chainer->Tweener()->PlayExistingTween("carry");
    m_world.Step(1, kDt);
    EXPECT_FALSE(chainer->Tweener()->IsTweenPlaying("carry"));
    EXPECT_EQ(chainer->Tweener()->GroupCount(), 0u);
}

TEST_F(TweenScene, ScreenshotMidTweenShowsTheDuckMoved) {
    const auto dir = m_world.DataFolder();
    std::string error;
    ASSERT_TRUE(m_world.Backend().SaveScreenshot(m_world.GetStage(), m_world.Rt().GetResources(),
                                                 (dir / "tween_start.png").string(), &error))
        << error;
    m_world.Step(9, kDt);
    ASSERT_TRUE(m_world.Backend().SaveScreenshot(m_world.GetStage(), m_world.Rt().GetResources(),
                                                 (dir / "tween_mid.png").string(), &error))
        << error;
    if (const char* keep = std::getenv("SCOUR_KEEP_SHOTS")) {
        std::filesystem::copy_file(dir / "tween_start.png", std::filesystem::path(keep) / "tween_start.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir / "tween_mid.png", std::filesystem::path(keep) / "tween_mid.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The duck's yellow body: at the left at the start, in the middle half-way through the slide.
    Platform::Picture start;
    Platform::Picture mid;
    ASSERT_TRUE(Platform::Picture::LoadPng((dir / "tween_start.png").string(), start, &error)) << error;
    ASSERT_TRUE(Platform::Picture::LoadPng((dir / "tween_mid.png").string(), mid, &error)) << error;
    auto yellow = [](Platform::Rgba p) { return p.r > 200 && p.g > 170 && p.b < 120; };
    EXPECT_TRUE(yellow(start.PixelAt(280, 490)));
    EXPECT_FALSE(yellow(start.PixelAt(680, 490)));
    EXPECT_FALSE(yellow(mid.PixelAt(280, 490)));
    EXPECT_TRUE(yellow(mid.PixelAt(680, 490)));
}

}  // namespace
}  // namespace Vantry::Tween
