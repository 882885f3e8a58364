/*
 * Drives the typed tweens directly, without a scene: a test builds a node and a tween, calls Play
 * and then steps UpdateTween by hand. Target objects sit between the two, reading a start value
 * from the node and writing each new value back, so the first group of tests checks those
 * conversions alone. The rest check whole runs: start values, chained records, pausing, stopping
 * and refusal. Even a zero delay uses up one update, so the first UpdateTween after Play moves
 * nothing, and the expected numbers count from the second.
 */
#include <gtest/gtest.h>

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"
#include "tween/TweenTargetFactory.h"

namespace Vantry::Tween {
namespace {

using Platform::Node;
using Platform::Vector2;

// Builds the shared timing record that TweenData takes; with no second argument the run has a zero
// delay, which still costs one update.
std::shared_ptr<Generic::TimeData> Time(float duration, float delay = 0.0f) {
    return std::make_shared<Generic::TimeData>(duration, delay);
}

// Steps until the tween reports the end; returns the number of updates.
int RunOut(ITween& t, float dt = 0.25f, int limit = 1000) {
    // The update that returns false is not counted inside the loop, hence the added one. The limit
    // keeps a tween that never ends from hanging the test.
    int n = 0;
    while (n < limit && t.UpdateTween(dt)) {
        ++n;
    }
    return n + 1;
}

TEST(TargetTest, RotationReadsWholeDegreesInOneTurn) {
    Node node;
    TargetRectTransform target(node);
    TweenRotationData data;
    // Angles wrap into one turn, so -30 becomes 330 and 360 becomes 0. Halves round to the even
    // neighbour: 12.5 gives 12 but 13.5 gives 14, unlike the number text, which rounds halves away
    // from zero.
    for (auto [angle, expected] :
         std::vector<std::pair<float, float>>{{-30, 330}, {12.5f, 12}, {13.5f, 14}, {360, 0}}) {
        node.Rect().SetLocalRotation(angle);
        EXPECT_EQ(target.GetTargetData(data).TargetData.At(0), expected) << angle;
    }
}

TEST(TargetTest, CanvasGroupTakesThePointerOnlyWhenFullyShown) {
    Node node;
    ASSERT_EQ(node.GetGroupAlpha(), nullptr);
    // Creating the target adds the missing group to the node. The second target must reuse it,
    // since replacing it would leave the pointer held by the first one stale.
    TargetCanvasGroup target(node);
    ASSERT_NE(node.GetGroupAlpha(), nullptr);
    Platform::GroupAlpha* group = node.GetGroupAlpha();
    TargetCanvasGroup second(node);
    EXPECT_EQ(node.GetGroupAlpha(), group);

    TweenFadeData data;
    // 0.99 looks almost opaque, yet the group still lets the pointer through; only the full 1.0
    // turns blocking on.
    data.TargetData = TweenValues{0.99f};
    target.SetTargetData(data);
    EXPECT_FALSE(group->BlocksPointer());
    EXPECT_EQ(group->Alpha(), 0.99f);
    data.TargetData = TweenValues{1.0f};
    target.SetTargetData(data);
    EXPECT_TRUE(group->BlocksPointer());
}

TEST(TargetTest, ShortColourWriteChangesOnlyTheChannelsGiven) {
    Node node;
    node.AddImage().SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    node.AddText().SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    TweenColorData data;
    // Two values cover red and green only, so blue 0.3 and alpha 0.4 must survive the write on
    // both the image and the text.
    data.TargetData = TweenValues{0.9f, 0.8f};
    TargetImage(node).SetTargetData(data);
    TargetText(node).SetTargetData(data);
    EXPECT_EQ(node.GetImage()->GetColor(), Platform::Color(0.9f, 0.8f, 0.3f, 0.4f));
    EXPECT_EQ(node.GetText()->GetColor(), Platform::Color(0.9f, 0.8f, 0.3f, 0.4f));
}

TEST(TargetTest, NumberShowsTheNearestWholeNumber) {
    Node node;
    node.AddText();
    TargetText target(node);
    TweenNumberData data;
    // Halves go away from zero, 2.5 to 3 and -2.5 to -3, and -0.4 must show as "0" without a minus
    // sign.
    for (auto [value, shown] : std::vector<std::pair<float, std::string>>{
             {7.4f, "7"}, {7.6f, "8"}, {2.5f, "3"}, {-2.5f, "-3"}, {-0.4f, "0"}, {1234.0f, "1234"}}) {
        data.TargetData = TweenValues{value};
        target.SetTargetData(data);
        EXPECT_EQ(node.GetText()->GetString(), shown) << value;
    }
}

TEST(TargetTest, FactoryRefusesKindsATargetCannotTake) {
    Node node;
    EXPECT_EQ(TweenTargetFactory<TweenMoveData>().Create(TargetType::CanvasGroup, &node), nullptr);
    EXPECT_EQ(node.GetGroupAlpha(), nullptr);  // nothing added for a kind it cannot fade
    EXPECT_EQ(TweenTargetFactory<TweenNumberData>().Create(TargetType::Image, &node), nullptr);
    // A value cast from outside the kinds tested above must also give null rather than fall back
    // to some default target.
    EXPECT_EQ(TweenTargetFactory<TweenMoveData>().Create(static_cast<TargetType>(9), &node), nullptr);
    EXPECT_NE(TweenTargetFactory<TweenMoveData>().Create(TargetType::RectTransform, &node), nullptr);
}

TEST(TypedTweenTest, MoveByAddsEachRecordToThePreviousEnd) {
    Node node;
    node.Rect().SetAnchoredPosition({20, 5});
    std::vector<MoveData> moves = {MoveData({100, 0}, 1.0f, TweenType::By, Easing::Linear, 0.0f),
                                   MoveData({100, 0}, 1.0f, TweenType::By, Easing::Linear, 0.0f)};
    CTweenMove move("m", TargetType::RectTransform, &node, moves);
    move.Play();
    ASSERT_TRUE(move.IsPlaying());
    // Five updates of 0.25 s are one for the zero delay and four for the first record's second, so
    // x goes from 20 to 120. The second record then adds its 100 to that end, giving 220.
    for (int i = 0; i < 5; ++i) {
        move.UpdateTween(0.25f);
    }
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(120, 5));
    RunOut(move);
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(220, 5));
    EXPECT_FALSE(move.IsPlaying());
}

TEST(TypedTweenTest, PlayWhilePlayingRestartsFromWhereTheObjectIs) {
    Node node;
    CTweenMove move("m", &node, {100, 0}, 1.0f, Easing::Linear, TargetType::RectTransform);
    move.Play();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.5f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(50, 0));
    // Play takes a new start value from the node: the second run goes from 50 to 100, so half of
    // it gives 75. Had it kept the old start of 0, the result would be 50 again.
    move.Play();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.5f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(75, 0));
}

TEST(TypedTweenTest, FastForwardAndStopCallNoCallbackButTheNextUpdateDoes) {
    Node node;
    int calls = 0;
    CTweenMove move("m", &node, {100, 40}, 1.0f, Easing::OutQuad, TargetType::RectTransform);
    move.SetCompleteCallback([&] { ++calls; });
    move.Start();
    move.UpdateTween(0.25f);
    move.FastForward();
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(100, 40));
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(calls, 0);

    // Moves the node away from the end value, so that the second run has a distance to cover.
    // Playing again also drops the completion still pending from the fast-forward, which is why
    // the count stays 0 until the update after Stop.
    node.Rect().SetAnchoredPosition({0, 0});
    move.Play();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.5f);
    const Vector2 where = node.Rect().AnchoredPosition();
    move.Stop();
    EXPECT_EQ(calls, 0);
    // Stop leaves the node where it is and only marks the run as over; this update reports the end
    // and makes the single callback.
    EXPECT_FALSE(move.UpdateTween(0.25f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.Rect().AnchoredPosition(), where);
}

// An angle above a half turn is read one turn back, so a To rotation takes the short way past 0; a By
// rotation then turns by its own value from there, never a whole turn more.
TEST(TypedTweenTest, RotationByTurnsByItsValueFromWhereverItStarts) {
    struct Case {
        float angle;
        std::vector<float> by;
        float start;
        float half;  // after half of the first node
        float end;
    };
    // In the last row 200 is read as -160; the first 100 leads to -60, with -110 half-way, and the
    // second to 40. In the first row 270 becomes -90, and adding 30 gives -60.
    const Case cases[] = {
        {270.0f, {30.0f}, -90.0f, -75.0f, -60.0f},
        {90.0f, {30.0f}, 90.0f, 105.0f, 120.0f},
        {350.0f, {-20.0f}, -10.0f, -20.0f, -30.0f},
        {200.0f, {100.0f, 100.0f}, -160.0f, -110.0f, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Node node;
        node.Rect().SetLocalRotation(c.angle);
        std::vector<RotationData> data;
        for (float by : c.by) {
            data.emplace_back(by, TweenData(TweenType::By, Easing::Linear, Time(1.0f)));
        }
        CTweenRotation rot("r", TargetType::RectTransform, &node, data);
        rot.Play();
        rot.UpdateTween(0.25f);  // ends the zero delay
        // A step of no length writes the start value without advancing the run, so the angle can
        // be checked as the tween reads it.
        rot.UpdateTween(0.0f);
        EXPECT_FLOAT_EQ(node.Rect().WorldRotation(), c.start);
        rot.UpdateTween(0.5f);
        EXPECT_FLOAT_EQ(node.Rect().WorldRotation(), c.half);
        RunOut(rot);
        EXPECT_FLOAT_EQ(node.Rect().WorldRotation(), c.end);
    }
}

TEST(TypedTweenTest, FadeFlipStartsFromTheOppositeEnd) {
    // The flip ignores the node's own alpha of 0.3 and writes the opposite end during Play itself,
    // before any update. A fade to 1 starts at 0 and reaches 0.5 half-way; a fade to 0.5 starts at
    // 1 and reaches 0.75.
    for (auto [last, flipped] : std::vector<std::pair<float, float>>{{1.0f, 0.0f}, {0.5f, 1.0f}}) {
        Node node;
        node.AddImage().SetAlpha(0.3f);
        std::vector<FadeData> data = {FadeData(last, 1.0f, Easing::Linear, 0.0f)};
        CTweenFade fade("f", TargetType::Image, &node, data, true);
        fade.Play();
        EXPECT_EQ(node.GetImage()->Alpha(), flipped);
        fade.UpdateTween(0.25f);
        fade.UpdateTween(0.5f);
        EXPECT_FLOAT_EQ(node.GetImage()->Alpha(), flipped + (last - flipped) * 0.5f);
    }
}

TEST(TypedTweenTest, ColorAndScaleAndNumberRunToTheirEnds) {
    Node node;
    node.AddImage().SetColor({0, 0, 0, 1});
    node.AddText();
    std::vector<ColorData> colors = {ColorData({1, 0.5f, 0.25f, 0.5f}, TweenData(Time(0.5f)))};
    std::vector<ScaleData> scales = {ScaleData({2, 3}, 0.5f, Easing::InOutQuad, 0.0f)};
    NumberData number(0.0f, 40.0f, Easing::Linear, Time(1.0f));
    CTweenColor color("c", TargetType::Image, &node, colors);
    // A scale tween accepts the image kind too, but what it changes is the node's rect. The three
    // tweens share one node and must not disturb each other's values.
    CTweenScale scale("s", TargetType::Image, &node, scales);
    CTweenNumber count("n", TargetType::Text, &node, number);
    color.Play();
    scale.Play();
    count.Play();
    // Only the second of these updates counts towards the one-second run, so a quarter of 40 is
    // shown.
    count.UpdateTween(0.25f);
    count.UpdateTween(0.25f);
    EXPECT_EQ(node.GetText()->GetString(), "10");
    RunOut(color);
    RunOut(scale);
    RunOut(count);
    EXPECT_EQ(node.GetImage()->GetColor(), Platform::Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(node.Rect().LocalScale(), Vector2(2, 3));
    EXPECT_EQ(node.GetText()->GetString(), "40");
}

TEST(TypedTweenTest, PausedTweenHoldsStillAndReportsRunning) {
    Node node;
    CTweenMove move("m", &node, {100, 0}, 1.0f, Easing::Linear, TargetType::RectTransform);
    move.Play();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.25f);
    move.Tween().Pause();
    // These ten updates add up to 2.5 s, more than the whole run. Returning true keeps the tween
    // alive for its caller, and none of that time may count: one more quarter after Resume gives
    // 50, not the end.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(move.UpdateTween(0.25f));
    }
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(25, 0));
    move.Tween().Resume();
    move.UpdateTween(0.25f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(50, 0));
}

TEST(TypedTweenTest, MissingElementLogsOnceAndNeverPlays) {
    Platform::LogSink log(false);
    Node node("Plain");
    std::vector<FadeData> data = {FadeData(0.0f, 1.0f, Easing::Linear, 0.0f)};
    // The node has no image, so the constructor logs the failure; the sink must therefore exist
    // before the tween does. Later calls to Play stay silent, even with the flip that would
    // otherwise write a start alpha.
    CTweenFade fade("fadeOut", TargetType::Image, &node, data, true);
    EXPECT_EQ(log.Count("fadeOut"), 1);
    for (int i = 0; i < 3; ++i) {
        fade.Play();
        EXPECT_FALSE(fade.IsPlaying());
        EXPECT_FALSE(fade.UpdateTween(0.25f));
    }
    EXPECT_EQ(log.Count("fadeOut"), 1);
    // A kind the target type cannot take is refused the same way.
    CTweenMove move("moveGroup", &node, Vector2(1, 1), 1.0f, Easing::Linear, TargetType::CanvasGroup);
    EXPECT_EQ(log.Count("moveGroup"), 1);
}

TEST(TypedTweenTest, EmptyRecordListStartsNoRun) {
    Node node;
    node.Rect().SetAnchoredPosition({7, 7});
    std::vector<MoveData> none;
    CTweenMove move("m", TargetType::RectTransform, &node, none, LoopData(-1));
    move.Play();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.UpdateTween(0.25f));
    // Without records there is no end value to jump to, so the node must keep its position instead
    // of being sent to zero.
    move.FastForward();
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(7, 7));
}

}  // namespace
}  // namespace Vantry::Tween
