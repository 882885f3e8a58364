/*
 * Checks that a timer counts up, reports true until it has passed its length, and keeps its own
 * copy of the record it was built from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/Timer.h"

using Vantry::Chrono::Timer;
using Vantry::Chrono::TimerData;

TEST(TimerTest, RunsWhileWithinItsLength) {
    Timer t(1.0f);
    EXPECT_TRUE(t.UpdateTimer(0.5f));
    EXPECT_TRUE(t.UpdateTimer(0.5f));
    EXPECT_EQ(t.GetCurrentTime(), 1.0f);
    EXPECT_EQ(t.GetPercentage(), 1.0f);
    EXPECT_FALSE(t.UpdateTimer(0.5f));
    EXPECT_EQ(t.GetPercentage(), 1.5f);
    EXPECT_EQ(t.GetDeltaTime(), -0.5f);
    EXPECT_FALSE(t.UpdateTimer(0.0f));  // never stops by itself
    t.Reset();
    EXPECT_EQ(t.GetCurrentTime(), 0.0f);
    EXPECT_TRUE(t.UpdateTimer(0.125f));
}

// At time 0 the percentage is 1 rather than the NaN of 0 / 0; any later time divides by zero and
// gives infinity.
TEST(TimerTest, ZeroLength) {
    Timer zero(0);
    EXPECT_EQ(zero.GetPercentage(), 1.0f);
    EXPECT_TRUE(zero.UpdateTimer(0.0f));
    EXPECT_FALSE(zero.UpdateTimer(1.0f / 64));
    EXPECT_TRUE(std::isinf(zero.GetPercentage()));
}

// AddTime gives time back, so it lowers the current time: 2 - 5 is clamped to 0, and 2 + 4 to the
// length 3.
TEST(TimerTest, AddTimeIsClampedIntoTheLength) {
    Timer t(3.0f);
    t.UpdateTimer(2.0f);
    t.AddTime(5.0f);
    EXPECT_EQ(t.GetCurrentTime(), 0.0f);
    t.UpdateTimer(2.0f);
    t.AddTime(-4.0f);
    EXPECT_EQ(t.GetCurrentTime(), 3.0f);
    t.AddTime(0.5f);
    EXPECT_EQ(t.GetDeltaTime(), 0.5f);
}

TEST(TimerTest, MultiplierAndCopiedRecord) {
    TimerData data(2.0f, 2.0f);
    Timer t(data);
    EXPECT_TRUE(t.UpdateTimer(0.25f));
    EXPECT_EQ(t.GetCurrentTime(), 0.5f);
    EXPECT_EQ(data.Cur(), 0.0f);
    EXPECT_EQ(t.GetPercentage(), 0.25f);
    data.SetCur(1.5f);
    // Starts from the 1.5 in the record; 1.5 + 0.5 * 2 = 2.5 is past the length 2.
    Timer resumed(data);
    EXPECT_FALSE(resumed.UpdateTimer(0.5f));
}
