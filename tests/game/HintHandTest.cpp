#include <gtest/gtest.h>

#include <string>

#include "game/GameBehaviours.h"
#include "game/ScourHintHand.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "testkit/HeadlessWorld.h"

using Ostrel::Cleaning::ScourHintHand;
using Scour::Testing::HeadlessWorld;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;

namespace {

constexpr float kDt = 0.05f;

// A sponge, two spots and a tap on a 1280 x 800 screen; the hand waits one second and shows one gesture
// every two seconds: sponge to spot A, sponge to spot B, then the tap.
const char* const kScene = R"({"nodes": [{"name": "Screen", "rect": {"pos": [640, 400], "size": [1280, 800]},
  "children": [
    {"name": "Sponge", "rect": {"pos": [-400, -200], "size": [100, 100]}, "image": {}},
    {"name": "SpotA", "rect": {"pos": [300, 200], "size": [100, 100]}, "image": {}},
    {"name": "SpotB", "rect": {"pos": [-300, 200], "size": [100, 100]}, "image": {}},
    {"name": "Tap", "rect": {"pos": [400, -200], "size": [100, 100]}, "image": {}},
    {"name": "Hand", "rect": {"size": [100, 110]}, "image": {"hitTest": false},
     "behaviours": [{"type": "ScourHintHand", "m_wait": 1, "m_period": 2, "m_gestures": [
       {"m_from": "Screen/Sponge", "m_to": "Screen/SpotA"},
       {"m_from": "Screen/Sponge", "m_to": "Screen/SpotB"},
       {"m_from": "Screen/Tap"}]}]}]}]})";

class HintHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(kScene, &error)) << error;
        world.Step(1, kDt);
        hand = Find("Screen/Hand")->GetBehaviour<ScourHintHand>();
        ASSERT_NE(hand, nullptr);
    }
    Node* Find(const std::string& path) { return world.GetStage().Find(path); }
    // The hand's fingertip: the hand's picture hangs below and right of it.
    float DistanceTo(const std::string& path) {
        const Vector2 tip = Find("Screen/Hand")->Rect().WorldPosition() - Vector2(30, -33);
        return Vector2::Distance(tip, Find(path)->Rect().WorldPosition());
    }
    // Waits into the middle of a showing: past the press, on the way or at the end.
    void WaitFor(float seconds) { world.Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    HeadlessWorld world;
    ScourHintHand* hand = nullptr;
};

}  // namespace

TEST_F(HintHandTest, ShowsTheFirstGestureWhoseThingsAreStillThereAndCarriesThePress) {
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(Find("Screen/Hand")->GetImage()->Alpha(), 0.0f) << "hidden while the child plays";
    WaitFor(1.2f);
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0);
    EXPECT_LT(DistanceTo("Screen/Sponge"), 2.0f) << "it presses the sponge first";
    WaitFor(1.4f);
    EXPECT_LT(DistanceTo("Screen/SpotA"), 2.0f) << "and carries it to the spot";
    EXPECT_GT(Find("Screen/Hand")->GetImage()->Alpha(), 0.9f);

    // Spot A rubbed away: from the next round on the hand shows spot B.
    Find("Screen/SpotA")->GetImage()->SetAlpha(0.0f);
    WaitFor(1.8f);
    EXPECT_EQ(hand->Shown(), 1);
    // Spot B gone too (switched off): only the tap is left.
    Find("Screen/SpotB")->SetActive(false);
    WaitFor(2.0f);
    EXPECT_EQ(hand->Shown(), 2);
    WaitFor(0.5f);
    EXPECT_LT(DistanceTo("Screen/Tap"), 2.0f) << "a tap is shown where it is";

    // Nothing left to show: the hand hides, though the child still has not touched.
    Find("Screen/Tap")->SetActive(false);
    WaitFor(2.0f);
    EXPECT_EQ(hand->Shown(), -1);
    EXPECT_EQ(Find("Screen/Hand")->GetImage()->Alpha(), 0.0f);
}

TEST_F(HintHandTest, ATouchHidesItAndStartsTheWaitAgain) {
    WaitFor(1.5f);
    ASSERT_TRUE(hand->IsShowing());
    world.Tap({100, 100});
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(Find("Screen/Hand")->GetImage()->Alpha(), 0.0f);
    EXPECT_EQ(Find("Screen/Hand")->Rect().LocalScale(), Vector2(1, 1)) << "no press left on it";
    WaitFor(0.8f);
    EXPECT_FALSE(hand->IsShowing()) << "the whole wait again";
    WaitFor(0.4f);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0) << "from the first gesture";
}
