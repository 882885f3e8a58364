/*
 * Checks the small value records and the seeded random generator that ranges draw from. A range is
 * clamped at its first draw and remembers that it was, so tests read its bounds only after
 * drawing. Records are also filled from JSON through their field type, a way in that bypasses the
 * constructors' arguments. Fixed seeds make most draws repeatable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/FieldLoadContext.h"
#include "platform/FieldType.h"
#include "util/CRandom.h"
#include "util/CapacityData.h"
#include "util/GridData.h"
#include "util/ImageData.h"
#include "util/RangeData.h"
#include "util/TimeData.h"

using namespace Vantry::Generic;
using Vantry::Platform::FieldLoadContext;
using Vantry::Platform::FieldTypeOf;

namespace {

// Starts from a default record, so a field absent from the text keeps its default, as the "{}"
// case relies on.
template <class T>
T LoadRecord(const char* text) {
    T record;
    FieldLoadContext ctx("test.json", nullptr, nullptr);
    FieldTypeOf<T>().load(nlohmann::json::parse(text), &record, ctx);
    return record;
}

}  // namespace

TEST(RangeDataTest, NegativeMinimumIsClampedAndDrawsStayBelowMaximum) {
    RangeData range(-2.0f, 5.0f);
    CRandom random(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = range.GetRand(random);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 5.0f);
    }
    EXPECT_EQ(range.m_min, 0.0f);
    EXPECT_EQ(range.m_max, 5.0f);
    EXPECT_TRUE(range.m_hasClamped);
}

// Once clamped, these ranges hold one value or nearly so, and both draws must return it. For
// -4..-1 the minimum becomes 0 and the maximum is then raised to meet it.
TEST(RangeDataTest, SingleValueCases) {
    struct Case {
        float min, max, expected;
    };
    const Case cases[] = {
        {3.0f, 1.0f, 3.0f},           // reversed: the maximum is raised to the minimum
        {2000.0f, 2000.0f, 1000.0f},  // above the ceiling
        {-4.0f, -1.0f, 0.0f},         // entirely negative
        {0.25f, 0.25f, 0.25f},
        {1.0f, 1.0000001f, 1.0000001f},  // approximately equal returns the maximum
    };
    for (const auto& c : cases) {
        RangeData range(c.min, c.max);
        CRandom random(1);
        EXPECT_EQ(range.GetRand(random), c.expected) << c.min << ".." << c.max;
        EXPECT_EQ(range.GetRand(random), c.expected) << c.min << ".." << c.max;
    }
}

TEST(RangeDataTest, ClampingHappensOnlyOnce) {
    RangeData range(-1.0f, 2.0f);
    CRandom random(3);
    // This draw is made for its side effect: it clamps the range and sets the flag that turns the
    // later ClampOnce into a no-op.
    range.GetRand(random);
    range.m_min = -5.0f;  // a later change is no longer clamped
    range.ClampOnce();
    EXPECT_EQ(range.m_min, -5.0f);
}

TEST(RangeDataTest, UnseededDrawsStayInRange) {
    RangeData range(1.0f, 2.0f);
    for (int i = 0; i < 100; ++i) {
        // With no generator passed the values cannot be predicted, so only the bounds are checked.
        const float v = range.GetRand();
        ASSERT_GE(v, 1.0f);
        ASSERT_LT(v, 2.0f);
    }
}

TEST(TimeDataTest, ConstructorsAndSceneData) {
    const TimeData a(1.5f);
    EXPECT_EQ(a.m_duration.m_min, 1.5f);
    EXPECT_EQ(a.m_duration.m_max, 1.5f);
    EXPECT_EQ(a.m_delay.m_max, 0.0f);
    const TimeData b(RangeData(1, 2), RangeData(0.5f, 0.75f));
    EXPECT_EQ(b.m_delay.m_min, 0.5f);
    EXPECT_EQ(b.m_delay.m_max, 0.75f);

    const auto empty = LoadRecord<TimeData>("{}");
    EXPECT_EQ(empty.m_duration.m_max, 0.0f);
    EXPECT_EQ(empty.m_delay.m_max, 0.0f);
    const auto loaded =
        LoadRecord<TimeData>(R"({"m_duration": {"m_min": 0.5, "m_max": 1.0}, "m_delay": {"m_min": 2}})");
    EXPECT_EQ(loaded.m_duration.m_min, 0.5f);
    EXPECT_EQ(loaded.m_duration.m_max, 1.0f);
    EXPECT_EQ(loaded.m_delay.m_min, 2.0f);
    // Loading leaves the range unclamped; that waits for the first draw.
    EXPECT_FALSE(loaded.m_delay.m_hasClamped);
}

TEST(CapacityDataTest, AddStopsAtCapacityAndRemoveStopsAtZero) {
    CapacityData c(2);
    EXPECT_FALSE(c.IsAny());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.IsFull());
    EXPECT_FALSE(c.Add());
    EXPECT_EQ(c.Cur(), 2);
    EXPECT_TRUE(c.Remove());
    EXPECT_TRUE(c.Remove());
    EXPECT_FALSE(c.Remove());
    EXPECT_EQ(c.Cur(), 0);
}

// Copying makes the current count the new starting count. The original goes back to 1, while the
// copy, made at 3, drops to 2 and resets to 3.
TEST(CapacityDataTest, ResetRestoresStartingCountAndCopyTakesCurrentAsStart) {
    CapacityData c(3, 1);
    c.Add();
    c.Add();
    EXPECT_EQ(c.Cur(), 3);
    CapacityData copy(c);
    c.Reset();
    EXPECT_EQ(c.Cur(), 1);
    copy.Remove();
    copy.Reset();
    EXPECT_EQ(copy.Cur(), 3);
    EXPECT_EQ(copy.Max(), 3);
}

// A count already past the capacity does not read as full, so Add still succeeds: 5 becomes 6 with
// a capacity of 2.
TEST(CapacityDataTest, CountAboveCapacityKeepsCounting) {
    CapacityData c(2, 5);
    EXPECT_FALSE(c.IsFull());
    EXPECT_TRUE(c.Add());
    EXPECT_EQ(c.Cur(), 6);
}

// One step beyond either limit would overflow a signed integer, which is undefined in C++. Add
// refuses at the top and keeps the count; after the refused Remove a negative count reads 0.
TEST(CapacityDataTest, CountingStopsAtTheEndsOfTheRange) {
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    CapacityData high(2, kTop);
    EXPECT_FALSE(high.Add());
    EXPECT_EQ(high.Cur(), kTop);
    CapacityData low(2, kBottom);
    EXPECT_FALSE(low.Remove());
    EXPECT_EQ(low.Cur(), 0);
}

// The current and starting counts are separate fields and load independently.
TEST(CapacityDataTest, LoadsFromSceneData) {
    const auto c = LoadRecord<CapacityData>(R"({"m_max": 4, "m_cur": 2, "m_initCur": 1})");
    EXPECT_EQ(c.Max(), 4);
    EXPECT_EQ(c.Cur(), 2);
    EXPECT_EQ(c.InitCur(), 1);
}

// Index 0 is the first value and the other indexes used here reach the second, for writing too:
// g[3] = 9 changes what g[1] reads.
TEST(GridDataTest, IndexerAndEquality) {
    GridData g(2, 5);
    EXPECT_EQ(g[0], 2);
    EXPECT_EQ(g[1], 5);
    EXPECT_EQ(g[7], 5);
    g[0] = 4;
    g[3] = 9;
    EXPECT_TRUE(g.IsEqual(GridData(4, 9)));
    EXPECT_FALSE(g.IsEqual(GridData(9, 4)));
}

TEST(ImageDataTest, CopyWithNewSpriteName) {
    const ImageData a("sun", {1, 2}, {30, 40}, 90.0f);
    const ImageData b("moon", a);
    EXPECT_EQ(b.m_spriteName, "moon");
    EXPECT_EQ(b.m_pos, a.m_pos);
    EXPECT_EQ(b.m_size, a.m_size);
    EXPECT_EQ(b.m_rotation, 90.0f);
}

TEST(CRandomTest, SameSeedSameSequenceAndRanges) {
    CRandom a(42);
    CRandom b(42);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.NextBits(), b.NextBits());
    }
    CRandom r(5);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        const int v = r.Next(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        // The upper bound is excluded, so v is -1, 0 or 1 and v + 1 fits the three slots.
        seen[v + 1] = true;
        const float f = r.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(r.Next(4, 4), 4);
    // An empty or reversed range returns its lower argument position, the first one, instead of
    // failing.
    EXPECT_EQ(r.Next(6, 2), 6);
    EXPECT_EQ(r.Next(0), 0);
}
