/*
 * Pins down the colour, maths, string, vector and float helpers with fixed inputs and outputs,
 * often as a table walked by one loop, so a new case is one more row. Single floats are compared
 * exactly except in the angle table, which makes the rounding part of the contract. The tests
 * share no state: those that draw random numbers build their own generator and judge range, count
 * and distinctness without relying on the order drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Log.h"
#include "util/ColorExt.h"
#include "util/FloatExt.h"
#include "util/MathExtensions.h"
#include "util/StringExt.h"
#include "util/Vector2Ext.h"

using namespace Vantry::Generic;
using Vantry::Platform::Color;
using Vantry::Platform::LogLevel;
using Vantry::Platform::LogSink;
using Vantry::Platform::Vector2;

TEST(ColorExtTest, HexToColorTable) {
    struct Case {
        const char* hex;
        Color expected;
    };
    // Hash marks are dropped wherever they stand, so "#8040C0#00" leaves eight digits and alpha 0.
    // "1020307" reads 10, 20 and 30 as 16, 32 and 48 and ignores the seventh digit.
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"0xFF000080", {1, 0, 0, 128 / 255.0f}},
        {"00FF00", {0, 1, 0, 1}},
        {"#0000ff", {0, 0, 1, 1}},
        {"1020307",
         {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},  // seven characters: alpha only at exactly eight
        {"#8040C0#00", {128 / 255.0f, 64 / 255.0f, 192 / 255.0f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorExt::HexToColor(c.hex), c.expected) << c.hex;
    }
}

TEST(ColorExtTest, MalformedHexGivesWhiteWithAWarning) {
    LogSink sink(false);
    // "FF0000ZZ" has six good digits, yet bad alpha digits spoil the whole colour, not just its
    // alpha.
    for (const char* bad : {"", "#FFF", "0x12345", "GG0000", "12345Z", "FF0000ZZ"}) {
        // Cleared for each input, because a warning left by the one before would satisfy the check
        // below.
        sink.ClearLines();
        EXPECT_EQ(ColorExt::HexToColor(bad), Color::White()) << bad;
        EXPECT_TRUE(sink.Contains("Not a hexadecimal colour", LogLevel::Warning)) << bad;
    }
}

TEST(ColorExtTest, ColorToHexAndBack) {
    EXPECT_EQ(ColorExt::ColorToHex(255, 0, 16, 255), "FF0010FF");
    EXPECT_EQ(ColorExt::ColorToHex(Color(1, 0, 16 / 255.0f, 1)), "FF0010FF");
    // Channels are rounded and clamped: 0.5 x 255 = 127.5 becomes 128 (80), 2.0 stops at FF and
    // -1.0 at 00.
    EXPECT_EQ(ColorExt::ColorToHex(Color(0.5f, 2.0f, -1.0f, 0)), "80FF0000");
    EXPECT_EQ(ColorExt::ColorToHex(ColorExt::HexToColor("#12ABEF7F")), "12ABEF7F");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#12ABEF", 0.0f), "12ABEF00");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("0x12ABEFFF", 1.0f), "12ABEFFF");
    const auto f = ColorExt::ToFloats(Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(f[2], 0.3f);
    EXPECT_EQ(f[3], 0.4f);
}

TEST(MathExtensionsTest, RoundHalvesToEvenAtTwoDecimals) {
    struct Case {
        float in, out;
    };
    // 0.125, 0.375 and 0.625 are exact in binary, so they are true ties at two decimals: 12.5 goes
    // to 12, 37.5 to 38 and 62.5 to 62. Rounding halves up would break the first and the last.
    const Case cases[] = {{0.125f, 0.12f}, {0.135f, 0.14f}, {0.375f, 0.38f}, {-0.125f, -0.12f},
                          {2.0f, 2.0f},    {1.004f, 1.0f},  {1.006f, 1.01f}, {0.625f, 0.62f}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathExtensions::Round(c.in), c.out) << c.in;
    }
}

TEST(MathExtensionsTest, AnglesTable) {
    struct Case {
        float x, y, offset, expected;
    };
    // The angle of (x, y) from the x axis plus the offset, brought into 0 up to but not including
    // 360: (0, -1) is -90, hence 270; (0, 1) with 300 is 390, hence 30; a full 360 becomes 0.
    const Case cases[] = {{0, -1, 0, 270}, {1, 0, 90, 90}, {-1, 0, 0, 180}, {1, 0, 360, 0}, {0, 1, 300, 30}};
    for (const auto& c : cases) {
        EXPECT_NEAR(MathExtensions::AngleBetween(c.x, c.y, c.offset), c.expected, 1e-4f) << c.x << "," << c.y;
    }
    EXPECT_EQ(MathExtensions::ClampAngle(-30, 0, 360), 330);
    EXPECT_EQ(MathExtensions::ClampAngle(400, 0, 30), 30);
    // The angle is wrapped before it is clamped: 370 becomes 10, which is in range, while clamping
    // first would give 30.
    EXPECT_EQ(MathExtensions::ClampAngle(370, 0, 30), 10);
}

TEST(MathExtensionsTest, NearestPointTiesGoToTheEarlierAndEmptyGivesNone) {
    const float fs[] = {1.0f, 5.0f, 3.0f, 7.0f};
    // 5 and 3 are both 1 away from 4; 5 stands earlier in the array and wins.
    EXPECT_EQ(MathExtensions::GetNearestPointf(4.0f, fs), 5.0f);
    EXPECT_EQ(MathExtensions::GetNearestIndexf(4.0f, fs), 1u);
    EXPECT_EQ(MathExtensions::GetNearestPointf(100.0f, fs), 7.0f);
    const int is[] = {10, -10, 4};
    EXPECT_EQ(MathExtensions::GetNearestPointi(0, is), 4);
    EXPECT_EQ(MathExtensions::GetNearestPointi(-7, is), -10);
    EXPECT_FALSE(MathExtensions::GetNearestPointf(1.0f, {}).has_value());
    EXPECT_FALSE(MathExtensions::GetNearestIndexi(1, {}).has_value());
}

TEST(MathExtensionsTest, SmallHelpers) {
    EXPECT_EQ(MathExtensions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathExtensions::Clamp(-1.5f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(MathExtensions::Flip(4), -4);
    EXPECT_TRUE(MathExtensions::IsWithin(3, 3, 5));
    EXPECT_FALSE(MathExtensions::IsWithin(6, 3, 5));
    // Whole hours are dropped: 3725 - 3600 = 125 seconds, so 2:05. Minutes are not padded, seconds
    // are.
    EXPECT_EQ(MathExtensions::SecToString(3725), "2:05");
    EXPECT_EQ(MathExtensions::SecToString(59), "0:59");
    EXPECT_EQ(MathExtensions::SecToString(600), "10:00");
    EXPECT_TRUE(StringExt::IsEqual("Tap_Done", "tAP_dONE"));
    EXPECT_FALSE(StringExt::IsEqual("Tap", "Tap "));
    EXPECT_FALSE(StringExt::IsEqual("a_b", "a-b"));
    // The tolerance grows with the values: 0.0005 passes beside 1000, while even 1e-30 counts as
    // different from zero.
    EXPECT_TRUE(Vector2Ext::IsEqual({1.0f, 1000.0f}, {1.0000001f, 1000.0005f}));
    EXPECT_FALSE(Vector2Ext::IsEqual({1.0f, 0.0f}, {1.0f, 1e-30f}));
    EXPECT_TRUE(Vector2Ext::IsEqual({0.0f, 0.0f}, {0.0f, -0.0f}));
    EXPECT_EQ(Vector2Ext::ClampVec2({5, -5}, {0, 0}, {1, 1}), Vector2(1, 0));
    const float two[] = {3, 4};
    EXPECT_EQ(FloatExt::ToVector2(two), Vector2(3, 4));
    // Channels not supplied become 1, and values above 1 are kept as they are.
    EXPECT_EQ(FloatExt::ToColor(two), Color(3, 4, 1, 1));
}

TEST(MathExtensionsTest, RandomValuesStayInRange) {
    CRandom random(11);
    const auto values = MathExtensions::GetRandomValue(-2, 3, 500, random);
    ASSERT_EQ(values.size(), 500u);
    std::set<int> seen(values.begin(), values.end());
    // The upper bound is exclusive, so 3 is missing; 500 draws over five values make it
    // practically certain that each one turns up.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(MathExtensions::GetRandomValue(0, 5, 0, random).empty());
    // Equal bounds give that value again and again, unlike the unique variant below, where 3..3 is
    // an empty range.
    const auto same = MathExtensions::GetRandomValue(4, 4, 3, random);
    EXPECT_EQ(same, (std::vector<int>{4, 4, 4}));
}

TEST(MathExtensionsTest, UniqueRandomValues) {
    CRandom random(3);
    struct Case {
        int min, max, count;
        std::vector<int> exception;
        size_t expectedSize;
    };
    // The count is a wish, not a promise: 0..5 without 1 and 3 leaves 0, 2 and 4, so asking for
    // five gives three. A negative count gives none.
    const Case cases[] = {
        {0, 10, 4, {}, 4},        {0, 10, 10, {}, 10}, {0, 10, 20, {}, 10},  // count clamped to max
        {0, 5, 5, {1, 3}, 3},  // more than the range holds outside the exceptions: what exists
        {5, 8, 8, {}, 3},      // more than the range holds
        {0, 4, -2, {}, 0},        {3, 3, 2, {}, 0},  // empty range
        {0, 100000, 50, {7}, 50},                    // large range, drawn by rejection
    };
    for (const auto& c : cases) {
        const auto v = MathExtensions::GetUniqueRandomValue(c.min, c.max, c.count, random, c.exception);
        EXPECT_EQ(v.size(), c.expectedSize) << c.min << ".." << c.max << " x" << c.count;
        // A set drops duplicates, so equal sizes prove that no value was drawn twice.
        const std::set<int> distinct(v.begin(), v.end());
        EXPECT_EQ(distinct.size(), v.size());
        for (int x : v) {
            EXPECT_GE(x, c.min);
            EXPECT_LT(x, c.max);
            EXPECT_EQ(std::count(c.exception.begin(), c.exception.end(), x), 0);
        }
    }
    // The array form keeps the requested length: with 0 excluded only 1 can be drawn, and the slot
    // left over reads 0 even though 0 is excluded.
    const auto arr = MathExtensions::GetUniqueRandomValueArr(0, 2, 2, random, std::vector<int>{0});
    EXPECT_EQ(arr, (std::vector<int>{1, 0}));
}
