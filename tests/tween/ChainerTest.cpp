/*
 * Pins down how a chainer plays registered tweens. Each accepted play request starts the matching
 * tweens and queues them as a group; Update advances the groups, reports whether anything is still
 * to play, and runs a group's callback once when none of its tweens is playing. Most tests use a
 * tween that ends after a set number of updates, so results can be read as counts instead of
 * positions. The later ones let callbacks play, stop and clear the chainer that is calling them,
 * where the order of steps within one update matters most.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"

namespace Vantry::Tween {
namespace {

using Platform::Node;
using Platform::Vector2;

// A tween that runs for a set number of updates and counts what is done to it.
class CountingTween : public ITween {
public:
    CountingTween(std::string id, int length) : m_id(std::move(id)), m_length(length) {}
    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_playing; }
    void Setup() override { ++setups; }
    // Refills the countdown, so a replay starts over instead of going on from where it was.
    void Play() override {
        m_playing = true;
        left = m_length;
        ++plays;
    }
    void Stop() override {
        m_playing = false;
        ++stops;
    }
    void FastForward() override {
        m_playing = false;
        ++fastForwards;
    }
    // Counts the call even when idle, which lets tests see finished tweens still being advanced.
    // With length 2, the first update leaves 1 and returns true, the second leaves 0 and returns
    // false; the countdown is left alone while not playing.
    bool UpdateTween(float dt) override {
        ++updates;
        lastDt = dt;
        if (m_playing && --left <= 0) {
            m_playing = false;
        }
        return m_playing;
    }
    int left = 0;
    int plays = 0, stops = 0, fastForwards = 0, updates = 0, setups = 0;
    float lastDt = 0.0f;

private:
    std::string m_id;
    int m_length;
    bool m_playing = false;
};

class ChainerTest : public ::testing::Test {
protected:
    CountingTween& Make(std::string id, int length) {
        m_owned.push_back(std::make_unique<CountingTween>(std::move(id), length));
        m_chainer.Add(*m_owned.back());
        return *m_owned.back();
    }
    CTweenChainer m_chainer;
    // Each tween has its own allocation, so the references Make hands out and the addresses the
    // chainer returns stay valid when the vector grows.
    std::vector<std::unique_ptr<CountingTween>> m_owned;
};

TEST_F(ChainerTest, IdleChainerHasNothingToDo) {
    EXPECT_FALSE(m_chainer.Update(0.125f));
    EXPECT_FALSE(m_chainer.IsPlaying());
}

// An empty list of ids is refused like an unknown id. The updates afterwards show that no empty
// group was queued, since such a group would call back.
TEST_F(ChainerTest, UnknownIdPlaysNothingAndNeverCallsBack) {
    Make("a", 2);
    int calls = 0;
    EXPECT_FALSE(m_chainer.PlayExistingTween("missing", [&] { ++calls; }));
    EXPECT_FALSE(m_chainer.PlayExistingTween(std::span<const std::string>(), [&] { ++calls; }));
    for (int i = 0; i < 5; ++i) {
        m_chainer.Update(0.125f);
    }
    EXPECT_EQ(calls, 0);
}

// The refusal comes from the tween already playing, with no update needed in between: Play is not
// run again and no second group is queued.
TEST_F(ChainerTest, SecondRequestInAFrameFindsTheTweenPlaying) {
    CountingTween& a = Make("a", 3);
    EXPECT_TRUE(m_chainer.PlayExistingTween("a"));
    EXPECT_FALSE(m_chainer.PlayExistingTween("a"));
    EXPECT_EQ(a.plays, 1);
    EXPECT_EQ(m_chainer.GroupCount(), 1u);
}

TEST_F(ChainerTest, IdsCompareIgnoringCaseWhateverTheLocale) {
    CountingTween& t = Make("BOUNCE_In", 2);
    // Begins with the whole of the other id, so a match by prefix would make the count below 2.
    Make("bounce_in_extra", 2);
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = old != nullptr ? old : "C";
    std::setlocale(LC_ALL, "tr_TR.UTF-8");  // where 'I' does not lower to 'i'; ignored when not installed
    EXPECT_TRUE(m_chainer.PlayExistingTween("bounce_in"));
    EXPECT_TRUE(m_chainer.IsTweenPlaying("Bounce_IN"));
    EXPECT_EQ(m_chainer.GetExistingTween("BOUNCE_IN"), &t);
    EXPECT_EQ(m_chainer.GetExistingTweens("bounce_in").size(), 1u);
    EXPECT_EQ(m_chainer.GetExistingTween("bounce_i"), nullptr);
    std::setlocale(LC_ALL, saved.c_str());
}

// Make has already added the tween once, so the second Add brings the setups to 2.
TEST_F(ChainerTest, RegisteringTwiceSetsUpAgainButKeepsOneEntry) {
    CountingTween& a = Make("a", 1);
    m_chainer.Add(a);
    EXPECT_EQ(a.setups, 2);
    EXPECT_EQ(m_chainer.Registered().size(), 1u);
}

// Both tweens share the id "x", so one request puts them in a single group. The first is over in
// frame 2, but the callback waits for the second in frame 4.
TEST_F(ChainerTest, GroupCallsBackOnceWhenItsLastTweenFinishes) {
    CountingTween& shortOne = Make("x", 2);
    CountingTween& longOne = Make("x", 4);
    int calls = 0;
    ASSERT_TRUE(m_chainer.PlayExistingTween("x", [&] { ++calls; }));
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(m_chainer.Update(0.125f));
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(shortOne.updates, 3);  // finished ones are still updated
    EXPECT_FALSE(m_chainer.Update(0.125f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(longOne.updates, 4);
    // The group is gone by now, so neither its callback nor its tweens are touched again.
    m_chainer.Update(0.125f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(longOne.updates, 4);
}

// Step by step, only the front group is advanced. The callback of a runs before b gets its first
// update, which is why the recorded text says 0 while b.updates is 1 right after.
TEST(ChainerStepTest, NextGroupTakesOverInTheSameFrame) {
    CTweenChainer chainer(TweenerType::StepByStep);
    CountingTween a("a", 2);
    CountingTween b("b", 2);
    chainer.Add(a).Add(b);
    std::vector<std::string> order;
    chainer.PlayExistingTween("a",
                              [&] { order.push_back("a done, b updates " + std::to_string(b.updates)); });
    chainer.PlayExistingTween("b", [&] { order.push_back("b done"); });
    EXPECT_EQ(b.plays, 1);  // played at once, waiting its turn
    chainer.Update(0.125f);
    EXPECT_EQ(b.updates, 0);
    chainer.Update(0.25f);  // a finishes; b is updated in this frame with this dt
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "a done, b updates 0");
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(b.lastDt, 0.25f);
    EXPECT_FALSE(chainer.Update(0.125f));
    EXPECT_EQ(order.back(), "b done");
}

// Both calls reach the tweens themselves but drop the groups' callbacks. The tweens stay
// registered, so they can be played again after Stop.
TEST_F(ChainerTest, StopAndFastForwardDropGroupsWithoutCallbacks) {
    CountingTween& a = Make("a", 5);
    CountingTween& b = Make("b", 5);
    int calls = 0;
    m_chainer.PlayExistingTween("a", [&] { ++calls; });
    m_chainer.PlayExistingTween("b", [&] { ++calls; });
    m_chainer.Update(0.125f);
    m_chainer.Stop();
    EXPECT_EQ(a.stops, 1);
    EXPECT_FALSE(m_chainer.IsPlaying());
    m_chainer.PlayExistingTween("a", [&] { ++calls; });
    m_chainer.PlayExistingTween("b", [&] { ++calls; });
    m_chainer.FastForward();
    EXPECT_EQ(a.fastForwards, 1);
    EXPECT_EQ(b.fastForwards, 1);
    // Enough updates for tweens of length 5 to end, so a group left behind would have called back
    // by now.
    for (int i = 0; i < 10; ++i) {
        m_chainer.Update(0.125f);
    }
    EXPECT_EQ(calls, 0);
}

// StopTween takes the tween out of its group but leaves the group in place, even when empty; the
// next Update finds nothing playing in it and calls back. IsTweensPlaying holds while at least one
// of the ids plays, so it stays true with only b left.
TEST_F(ChainerTest, GroupEmptiedByStopTweenCallsBackOnTheNextUpdate) {
    CountingTween& a = Make("a", 50);
    Make("b", 50);
    int calls = 0;
    std::vector<std::string> ids = {"a", "b"};
    m_chainer.PlayExistingTween(ids, [&] { ++calls; });
    m_chainer.StopTween("A");
    EXPECT_EQ(a.stops, 1);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(m_chainer.IsTweensPlaying(ids));
    m_chainer.StopTween("b");
    EXPECT_FALSE(m_chainer.IsTweensPlaying(ids));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m_chainer.Update(0.125f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.updates, 0);  // taken out of the group
}

// Playing by id skips a running tween, but playing all does not. The tween then sits in two groups
// and each advances it, so the second frame adds two updates: 1 + 2 = 3.
TEST_F(ChainerTest, PlayAllRestartsARunningTweenAndBothGroupsAdvanceIt) {
    CountingTween& a = Make("a", 10);
    m_chainer.PlayExistingTween("a");
    m_chainer.Update(0.125f);
    m_chainer.PlayExistingAll();
    EXPECT_EQ(a.plays, 2);
    m_chainer.Update(0.125f);
    EXPECT_EQ(a.updates, 3);
    EXPECT_EQ(m_chainer.GroupCount(), 2u);
}

TEST_F(ChainerTest, ClearLeavesTweensRunningButUnadvanced) {
    CountingTween& a = Make("a", 10);
    m_chainer.PlayExistingTween("a");
    m_chainer.Clear();
    m_chainer.Update(0.125f);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.updates, 0);
    // Refused because the tween still reports that it is playing, not because it was forgotten:
    // the next test plays a tween by id straight after Clear.
    EXPECT_FALSE(m_chainer.PlayExistingTween("a"));
}

TEST_F(ChainerTest, CallbacksMayPlayStopAndClearTheirOwnChainer) {
    CountingTween& a = Make("a", 1);
    CountingTween& b = Make("b", 3);
    CountingTween& c = Make("c", 3);
    int bDone = 0;
    int cDone = 0;
    // a's callback stops c (a later group) and plays b; b's callback clears everything and plays a again.
    m_chainer.PlayExistingTween("c", [&] { ++cDone; });
    m_chainer.PlayExistingTween("a", [&] {
        m_chainer.StopTween("c");
        EXPECT_TRUE(m_chainer.PlayExistingTween("b", [&] {
            ++bDone;
            m_chainer.Clear();
            m_chainer.PlayExistingTween("a");
        }));
    });
    m_chainer.Update(0.125f);
    EXPECT_EQ(c.stops, 1);
    EXPECT_EQ(b.updates, 0);   // a group added during an update waits for the next one
    m_chainer.Update(0.125f);  // c's emptied group calls back; b runs
    EXPECT_EQ(cDone, 1);
    // The three updates of b fall in the second, third and fourth frames, so it is still running
    // after this one.
    m_chainer.Update(0.125f);
    m_chainer.Update(0.125f);  // b finishes: its callback clears and plays a again
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(a.plays, 2);
    EXPECT_EQ(m_chainer.GroupCount(), 1u);
    // The replayed a was given no callback and lasts one update, so this frame ends it and leaves
    // nothing to play.
    EXPECT_FALSE(m_chainer.Update(0.125f));
    EXPECT_EQ(bDone, 1);
}

// The callback of a calls Stop while Update is still going through the groups. The group of b,
// next in line, must be neither advanced in this frame nor called back later.
TEST_F(ChainerTest, CallbackStoppingEverythingEndsTheFrameCleanly) {
    Make("a", 1);
    CountingTween& b = Make("b", 5);
    int bDone = 0;
    m_chainer.PlayExistingTween("a", [&] { m_chainer.Stop(); });
    m_chainer.PlayExistingTween("b", [&] { ++bDone; });
    EXPECT_FALSE(m_chainer.Update(0.125f));
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(b.updates, 0);
    m_chainer.Update(0.125f);
    EXPECT_EQ(bDone, 0);
}

// A move without data ends on its first update, so its callback replays it at once. The new group
// has to wait for the next Update, or one frame would loop without end. `again` captures itself by
// reference and must outlive the updates.
TEST_F(ChainerTest, CallbackReplayingAnInstantTweenDoesNotSpinWithinAFrame) {
    Node plain;
    std::vector<MoveData> none;
    CTweenMove empty("e", TargetType::RectTransform, &plain, none);
    m_chainer.Add(empty);
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        m_chainer.PlayExistingTween("e", again);
    };
    ASSERT_TRUE(m_chainer.PlayExistingTween("e", again));
    m_chainer.Update(0.125f);
    EXPECT_EQ(calls, 1);
    m_chainer.Update(0.125f);
    EXPECT_EQ(calls, 2);
}

// The id matches both moves, so they form one group. The half-second move ends after four updates
// (start, two quarters, finish) and holds its end value while the other runs on.
TEST(ChainerRealTweens, HalfAndWholeSecondGroup) {
    Node node;
    CTweenMove quick("pair", &node, {10, 0}, 0.5f, Easing::Linear, TargetType::RectTransform);
    Node other;
    CTweenMove slow("pair", &other, {0, 10}, 1.0f, Easing::Linear, TargetType::RectTransform);
    CTweenChainer chainer;
    chainer.Add(quick).Add(slow);
    int calls = 0;
    chainer.PlayExistingTween("PAIR", [&] { ++calls; });
    int frames = 0;
    while (chainer.Update(0.25f)) {
        ++frames;
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(calls, 1);
    // The update that ends the group returns false and is not counted in the loop, hence the one
    // added here.
    EXPECT_EQ(frames + 1, 6);  // start, four quarters, finish
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(10, 0));
    EXPECT_EQ(other.Rect().AnchoredPosition(), Vector2(0, 10));
}

}  // namespace
}  // namespace Vantry::Tween
