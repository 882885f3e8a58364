/*
 * Checks the list of key and value pairs that holds the saved state of one object. Keys and values
 * are compared without regard to case, a key may occur several times, and the order of adding is
 * kept. Numbers are stored as text and are parsed only when read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/SaveKeys.h"
#include "pretend/SaveObjectData.h"

namespace Vantry::Pretend {
namespace {

TEST(SaveObjectDataTest, InsertPairReplacesTheFirstPairOfTheKeyIgnoringCase) {
    SaveObjectData data("Cup");
    data.AddPair(KVData("X", 3));
    data.AddPair(KVData("x", 4));
    // PosX is the key x, which matches the earlier X: its value becomes 10 and its spelling stays.
    // The second pair keeps 4, as only the first match is replaced.
    data.InsertPair(KVData(SaveKeys::PosX, 10));
    ASSERT_EQ(data.Count(), 2u);
    EXPECT_EQ(data.kv[0].k, "X");
    EXPECT_EQ(data.kv[0].v, "10");
    EXPECT_EQ(data.kv[1].v, "4");
    data.InsertPair(KVData(SaveKeys::PosY, "7"));
    ASSERT_EQ(data.Count(), 3u);
    EXPECT_EQ(data.kv[2].k, "y");
}

TEST(SaveObjectDataTest, PairsWithValues) {
    SaveObjectData data("pool");
    const std::string key = std::string(SaveKeys::PoolableRelease) + "1";
    data.AddPairWithValue(key, "ball_2");
    data.AddPairWithValue(key, "ball_0");
    data.AddPairWithValue(key, "BALL_2");  // already there, case ignored
    data.AddPairWithValue(key, "ball_1");
    // This key differs only in its last character, so it shows that whole keys are compared and
    // not their beginnings.
    data.AddPair(KVData("pool_release2", "other"));
    EXPECT_EQ(data.GetStrings(key), (std::vector<std::string>{"ball_2", "ball_0", "ball_1"}));
    EXPECT_EQ(data.GetStrings("POOL_RELEASE1").size(), 3u);
    EXPECT_TRUE(data.GetStrings("missing").empty());

    KVData pair;
    EXPECT_TRUE(data.TryGetPairWithValue(key, "ball_0", pair));
    EXPECT_EQ(pair.v, "ball_0");
    EXPECT_TRUE(data.RemovePairWithValue(key, "Ball_0"));
    EXPECT_FALSE(data.RemovePairWithValue(key, "ball_0"));
    EXPECT_FALSE(data.TryGetPairWithValue(key, "ball_0", pair));
    // Removes only the first pair of the key, here ball_2; ball_1 stays, and with the
    // pool_release2 pair that makes 2.
    data.RemovePair(key);
    EXPECT_EQ(data.GetStrings(key), (std::vector<std::string>{"ball_1"}));
    data.RemovePair("missing");
    EXPECT_EQ(data.Count(), 2u);

    // A failed lookup empties the output, so an old value cannot be taken for a stored one.
    std::string text = "stale";
    EXPECT_FALSE(data.TryGetString("missing", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(data.TryGetString("Pool_Release2", text));
    EXPECT_EQ(text, "other");
    data.Clear();
    EXPECT_EQ(data.Count(), 0u);
}

struct IntCase {
    const char* value;
    bool ok;
    int number;
};

// Blanks around the number are accepted, blanks inside it are not, and a failed parse gives 0. The
// smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int.
const IntCase kIntCases[] = {
    {"42", true, 42},
    {" 42 ", true, 42},
    {"\t-7\n", true, -7},
    {"+5", true, 5},
    {"007", true, 7},
    {"-0", true, 0},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, -2147483647 - 1},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    {"42abc", false, 0},
    {"0x10", false, 0},
    {"1.0", false, 0},
    {"1e3", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"+", false, 0},
    {"--1", false, 0},
    {"+-1", false, 0},
    {"4 2", false, 0},
    {"- 4", false, 0},
    {"abc", false, 0},
};

TEST(SaveObjectDataTest, TryGetIntTable) {
    for (const IntCase& c : kIntCases) {
        SaveObjectData data("o");
        data.AddPair(KVData("tap_idx0", c.value));
        int n = 12345;
        EXPECT_EQ(data.TryGetInt("TAP_IDX0", n), c.ok) << "'" << c.value << "'";
        EXPECT_EQ(n, c.number) << "'" << c.value << "'";
    }
    SaveObjectData empty("o");
    int n = 12345;
    EXPECT_FALSE(empty.TryGetInt("tap_idx0", n));
    // A missing key gives -1, while a key with an unreadable value gives 0.
    EXPECT_EQ(n, -1);
}

}  // namespace
}  // namespace Vantry::Pretend
