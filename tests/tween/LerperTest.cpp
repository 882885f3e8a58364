/*
 * Checks how tween values move with time, first for a single node and then for a chain. A node
 * waits out its delay, interpolates from start to end, and reports false on the update that
 * finishes it. The lerper runs its nodes in turn, writes the current values and node index into
 * the target it was given, and starts further passes as its loop data asks. Most time steps are
 * binary fractions such as 0.25, so sums of them are exact and floats can be compared with
 * equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tween/ITweenTargetData.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenLerper.h"
#include "util/CRandom.h"

namespace Vantry::Tween {
namespace {

// NaN stands for a missing value: it compares unequal to everything, so a check against an empty
// list fails instead of passing by chance.
float First(const TweenValues& v) {
    return v.At(0, NAN);
}

// Even with no delay the first update only ends the wait, and its 0.25 s does not count. Four more
// reach the full second, yet the one landing on 8 still returns true; the finish comes on the
// update after it.
TEST(LerpDataTest, FirstUpdateOnlyStartsThenQuartersAtExactDt) {
    TweenLerpData node(0.0f, 8.0f, 1.0f, 0.0f);
    EXPECT_TRUE(node.Lerping(0.25f));
    EXPECT_EQ(First(node.Values()), 0.0f);
    EXPECT_TRUE(node.IsInterpolating());
    for (float expected : {2.0f, 4.0f, 6.0f, 8.0f}) {
        EXPECT_TRUE(node.Lerping(0.25f));
        EXPECT_EQ(First(node.Values()), expected);
    }
    EXPECT_FALSE(node.Lerping(0.25f));
    EXPECT_EQ(First(node.Values()), 8.0f);
    EXPECT_FALSE(node.IsInterpolating());
    EXPECT_FALSE(node.IsWaiting());
}

TEST(LerpDataTest, DelayLeftoverIsNotCarriedIntoTheRun) {
    TweenLerpData node(0.0f, 1.0f, 1.0f, 0.5f);
    EXPECT_TRUE(node.Lerping(0.25f));
    EXPECT_TRUE(node.Lerping(0.25f));  // 0.5 is still within the delay
    EXPECT_TRUE(node.IsWaiting());
    EXPECT_TRUE(node.Lerping(0.375f));  // passes the delay by 0.125: that time is dropped
    EXPECT_EQ(First(node.Values()), 0.0f);
    // Had the surplus 0.125 been carried over, this would show 0.375.
    EXPECT_TRUE(node.Lerping(0.25f));
    EXPECT_EQ(First(node.Values()), 0.25f);
}

// A fraction of zero time over zero duration would be NaN, so the node must finish without
// dividing. Done then sets the end value.
TEST(LerpDataTest, ZeroDurationFinishesOnFirstAdvanceEvenWithZeroDt) {
    TweenLerpData node(3.0f, 9.0f, 0.0f, 0.0f);
    EXPECT_TRUE(node.Lerping(0.125f));  // ends the delay
    EXPECT_FALSE(node.Lerping(0.0f));
    EXPECT_FALSE(std::isnan(First(node.Values())));
    node.Done();
    EXPECT_EQ(First(node.Values()), 9.0f);
}

// OutBack peaks near 1.1 and InBack dips to about -0.1, which would show here as 11 and -1 if the
// eased fraction were used as it is.
TEST(LerpDataTest, EasedFractionIsClampedSoBackNeverOvershoots) {
    TweenData data(TweenType::To, Easing::OutBack, std::make_shared<Generic::TimeData>(1.0f));
    TweenLerpData out(0.0f, 10.0f, data);
    TweenData dataIn(TweenType::To, Easing::InBack, std::make_shared<Generic::TimeData>(1.0f));
    TweenLerpData in(0.0f, 10.0f, dataIn);
    out.Lerping(0.0f);
    in.Lerping(0.0f);
    for (int i = 0; i < 64; ++i) {
        out.Lerping(1.0f / 64.0f);
        in.Lerping(1.0f / 64.0f);
        EXPECT_LE(First(out.Values()), 10.0f);
        EXPECT_GE(First(in.Values()), 0.0f);
    }
}

// Swap exchanges start and end, and Replay loads the new start, so the node shows 5, 6 first and
// ends on 1, 2.
TEST(LerpDataTest, SwapAndReplayRunBackwards) {
    TweenLerpData node(Platform::Vector2(1, 2), Platform::Vector2(5, 6), 1.0f, 0.0f);
    node.Swap();
    node.Replay();
    EXPECT_EQ(node.Values(), (TweenValues{5, 6}));
    node.Done();
    EXPECT_EQ(node.Values(), (TweenValues{1, 2}));
}

// Three nodes 0 -> 10 -> 20 -> 30, no delay, 0.5 s each: at dt 0.25 each node takes four updates (start, 0.5,
// 1.0, finish).
class LerperChain : public ::testing::Test {
protected:
    std::vector<TweenLerpData> Nodes() const {
        return {TweenLerpData(0.0f, 10.0f, 0.5f, 0.0f), TweenLerpData(10.0f, 20.0f, 0.5f, 0.0f),
                TweenLerpData(20.0f, 30.0f, 0.5f, 0.0f)};
    }
    // Runs until the lerper reports the end (at most `limit` updates); returns the value after each update.
    std::vector<float> Run(TweenLerper& lerper, int limit) {
        // The value is recorded before the end is tested, so the update that returns false is
        // included: three nodes of four updates give 12 entries.
        std::vector<float> seen;
        for (int i = 0; i < limit; ++i) {
            const bool going = lerper.Lerping(0.25f);
            seen.push_back(First(m_target.TargetData));
            if (!going) {
                break;
            }
        }
        return seen;
    }
    ITweenTargetData m_target;
};

// Each joint value appears three times: when a node reaches its end, when it finishes, and when
// the next node starts from the same value.
TEST_F(LerperChain, OnePassRunsEachNodeInTurn) {
    TweenLerper lerper(m_target, Nodes(), LoopData(0));
    const std::vector<float> seen = Run(lerper, 100);
    const std::vector<float> expected = {0, 5, 10, 10, 10, 15, 20, 20, 20, 25, 30, 30};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(m_target.CurIdx, 2);
}

// A loop count of 1 means one pass more, so 2 * 12 = 24 updates.
TEST_F(LerperChain, RestartJumpsBackToTheFirstStart) {
    TweenLerper lerper(m_target, Nodes(), LoopData(1, Loop::Restart));
    const std::vector<float> seen = Run(lerper, 100);
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_EQ(seen[11], 30.0f);
    EXPECT_EQ(seen[12], 0.0f);  // the second pass begins at A's start
    EXPECT_EQ(seen[13], 5.0f);
    EXPECT_EQ(seen.back(), 30.0f);
}

// The pass back takes the nodes in reverse order with start and end swapped, which is why the
// index ends at 0.
TEST_F(LerperChain, YoyoOnceRunsBackToTheFirstStart) {
    TweenLerper lerper(m_target, Nodes(), LoopData(1, Loop::Yoyo));
    const std::vector<float> seen = Run(lerper, 100);
    const std::vector<float> back = {30, 25, 20, 20, 20, 15, 10, 10, 10, 5, 0, 0};
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_EQ(std::vector<float>(seen.begin() + 12, seen.end()), back);
    EXPECT_EQ(m_target.CurIdx, 0);
}

// Three passes of 12 updates. Entry 23 closes the pass back, and entry 25 is the first step of the
// third pass, forwards again.
TEST_F(LerperChain, YoyoTwiceEndsForwardsAgain) {
    TweenLerper lerper(m_target, Nodes(), LoopData(2, Loop::Yoyo));
    const std::vector<float> seen = Run(lerper, 100);
    ASSERT_EQ(seen.size(), 36u);
    EXPECT_EQ(seen[23], 0.0f);
    EXPECT_EQ(seen[25], 5.0f);
    EXPECT_EQ(seen.back(), 30.0f);
    EXPECT_EQ(m_target.CurIdx, 2);
}

// 1200 updates are 100 whole passes. The count stays at -1 and is not run down, so it cannot reach
// an end.
TEST_F(LerperChain, NegativeCountLoopsForEver) {
    for (Loop type : {Loop::Restart, Loop::Yoyo}) {
        TweenLerper lerper(m_target, Nodes(), LoopData(-1, type));
        const std::vector<float> seen = Run(lerper, 1200);
        EXPECT_EQ(seen.size(), 1200u);
        EXPECT_EQ(lerper.CurLoop(), -1);
    }
}

// Called while the first node stands at 5: it skips the rest of the chain, not just that node.
TEST_F(LerperChain, FastForwardShowsTheLastEnd) {
    TweenLerper lerper(m_target, Nodes(), LoopData(0));
    lerper.Lerping(0.25f);
    lerper.Lerping(0.25f);
    lerper.FastForward();
    EXPECT_EQ(First(m_target.TargetData), 30.0f);
    EXPECT_EQ(m_target.CurIdx, 2);
}

// No nodes means finished, even when looping for ever, and FastForward must cope with there being
// no last node.
TEST_F(LerperChain, EmptyChainIsOverAtOnce) {
    TweenLerper lerper(m_target, {}, LoopData(-1));
    EXPECT_FALSE(lerper.Lerping(0.25f));
    lerper.FastForward();
    EXPECT_EQ(m_target.CurIdx, 0);
}

TEST(LerperDurations, EveryPassDrawsItsOwnDurationWithinTheRange) {
    auto time = std::make_shared<Generic::TimeData>(Generic::RangeData(1.0f, 3.0f));
    Generic::CRandom random(42);
    std::vector<TweenLerpData> nodes;
    nodes.emplace_back(0.0f, 1.0f, TweenData(time));
    // The node is given the generator's address, so the generator has to outlive the lerper. The
    // fixed seed makes the draws repeatable.
    nodes.front().SetRandom(&random);
    ITweenTargetData target;
    TweenLerper lerper(target, std::move(nodes), LoopData(-1, Loop::Restart));
    // One pass is: the update that ends the delay, ceil(duration * 64) updates within it, one that finishes.
    std::vector<int> passLengths;
    int count = 0;
    // The cap of 2560 updates is ample: eight passes of at most 194 need 1552. It only stops the
    // loop if passes never end.
    for (int i = 0; i < 64 * 40 && passLengths.size() < 8; ++i) {
        const int before = target.CurIdx;
        lerper.Lerping(1.0f / 64.0f);
        ++count;
        // A finished pass leaves the node waiting again with its start values.
        if (lerper.Nodes().front().IsWaiting() && before == 0) {
            passLengths.push_back(count);
            count = 0;
        }
    }
    ASSERT_EQ(passLengths.size(), 8u);
    bool allSame = true;
    for (int len : passLengths) {
        EXPECT_GE(len, 64 + 1);
        // The longest draw is 3 s: one update to end the delay, 192 within the run and one to
        // finish, 194 in all.
        EXPECT_LE(len, 3 * 64 + 2);
        allSame = allSame && len == passLengths.front();
    }
    // Eight equal lengths would mean that the duration was drawn once and reused for each pass.
    EXPECT_FALSE(allSame);
}

}  // namespace
}  // namespace Vantry::Tween
