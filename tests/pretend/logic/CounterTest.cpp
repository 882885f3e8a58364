/*
 * Checks counters, random numbers and puzzles in small scenes written as JSON text, by what they
 * announce. A test loads its scene through LogicWorld, broadcasts event ids with Send or taps the
 * screen, then reads back the ids an ear object wrote to the journal. LogicWorld does not clear
 * that journal between sends or loads, so a test empties it itself when only later announcements
 * should count. The save tests load the same text twice in one world, with Gc()->Save() in
 * between, because the second load has to find what the first one saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/logic/LogicTestScene.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdPuzzleable.h"
#include "pretend/logic/PtdRandomNumber.h"

using Scour::Testing::LogicWorld;
using Scour::Testing::OnScreen;
using Strings = std::vector<std::string>;
using Vantry::Pretend::PtdCounter;
using Vantry::Pretend::PtdPuzzleable;
using Vantry::Pretend::PtdRandomNumber;
using Vantry::Pretend::PtdTappable;

namespace {

// A basket that counts to 5, announcing full, empty and every count as "ev_count_" + count.
const char* kBasket = R"(
  {"name": "Basket", "behaviours": [{"type": "PtdObject"}, {"type": "PtdCounter",
    "m_deltaEvs": [{"m_type": 1, "m_eventId": "ev_add", "m_delta": 1},
                   {"m_type": 1, "m_eventId": "ev_take", "m_delta": -1},
                   {"m_type": 1, "m_eventId": "ev_empty", "m_resetFirst": true, "m_delta": 0},
                   {"m_type": 1, "m_eventId": "ev_big", "m_delta": 2147483647},
                   {"m_type": 1, "m_eventId": "ev_neg_big", "m_delta": -2147483648}],
    "m_hasCountEv": true, "m_onCountedEv": {"m_senderId": "basket", "m_eventId": "ev_count_"},
    "m_maxEvs": [{"m_type": 1, "m_eventId": "ev_max0", "m_max": 0}, {"m_type": 1, "m_eventId": "ev_max3", "m_max": 3}],
    "m_hasMaxEv": true, "m_maxCounter": 5, "m_onExceedMaxEv": {"m_eventId": "ev_full"},
    "m_hasReachZeroEv": true, "m_onReachZeroEv": {"m_eventId": "ev_zero"}}]},)";

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Load also plays the first frame, so a test body starts with the basket running at 0: the
        // first ev_add announces ev_count_1.
        ASSERT_TRUE(w.Load(kBasket, &error)) << error;
    }
    PtdCounter* Basket() { return w.Comp<PtdCounter>("Basket"); }
    // What the basket announced, in order (the ear hears it before the event that caused it).
    Strings Announced() const {
        Strings out;
        // The ear also hears the commands the test sends, such as ev_add, so asking for "ev_"
        // returns both sides and the loop keeps only the basket's own ids. The rfind with position
        // 0 is a starts-with test, which accepts ev_count_ followed by any number, negative ones
        // included.
        for (const std::string& id : w.Heard("ev_")) {
            if (id == "ev_full" || id == "ev_zero" || id.rfind("ev_count_", 0) == 0) {
                out.push_back(id);
            }
        }
        return out;
    }
    LogicWorld w;
};

}  // namespace

// The count is compared with the maximum after each delta, and reaching it is enough. With a
// maximum of 5 the adds to 1 to 4 give a count only, while the adds to 5 and to 6 each give
// ev_full first and then the count.
TEST_F(CounterTest, FullIsAnnouncedAtTheMaximumAndOnEveryDeltaAboveItBeforeTheCount) {
    for (int i = 0; i < 6; ++i) {
        w.Send("ev_add");
    }
    EXPECT_EQ(Announced(), (Strings{"ev_count_1", "ev_count_2", "ev_count_3", "ev_count_4", "ev_full",
                                    "ev_count_5", "ev_full", "ev_count_6"}));
    w.journal.lines.clear();
    // A new maximum is not compared until the next delta; a delta down to 4 is still at or above 3.
    w.Send("ev_max3");
    EXPECT_EQ(w.Heard("ev_full"), Strings{});
    // Six adds left the count at 6, so this take gives 5, which is at least the new maximum of 3.
    w.Send("ev_take");
    EXPECT_EQ(Announced(), (Strings{"ev_full", "ev_count_5"}));
}

// ev_empty resets first and then adds 0, so it lands on 0 whatever the count was. The order of the
// announcements is fixed: full, zero, count.
TEST_F(CounterTest, AResetToZeroAnnouncesZeroAfterFullAndBeforeTheCount) {
    w.Send("ev_add");
    w.Send("ev_empty");
    EXPECT_EQ(Announced(), (Strings{"ev_count_1", "ev_zero", "ev_count_0"}));
    w.journal.lines.clear();
    w.Send("ev_max0");
    // The count is already 0 here. With the maximum now 0 as well, 0 meets it and is also zero, so
    // one event gives all three announcements, although the number itself did not change.
    w.Send("ev_empty");
    EXPECT_EQ(Announced(), (Strings{"ev_full", "ev_zero", "ev_count_0"}));
    w.journal.lines.clear();
    // Counts may go below zero: 0 - 1 is announced as ev_count_-1.
    w.Send("ev_take");
    EXPECT_EQ(w.Heard("ev_count"), Strings{"ev_count_-1"});
    EXPECT_EQ(Basket()->Current(), -1);
}

// A sum outside the 32-bit range stops at the nearer end, and the part cut off is not remembered.
// Otherwise the last ev_add could not lead to exactly kMin + 1.
TEST_F(CounterTest, CountsHoldAtTheEndsOfTheRangeInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    w.Send("ev_big");
    w.Send("ev_big");
    EXPECT_EQ(Basket()->Current(), kMax);
    EXPECT_EQ(w.Heard("ev_count").back(), "ev_count_" + std::to_string(kMax));
    // Three sends are needed to come from one end to the other and push past it: kMax + kMin is
    // -1, then -1 + kMin is one below the range and is held at kMin, and the third stays there.
    for (int i = 0; i < 3; ++i) {
        w.Send("ev_neg_big");
    }
    EXPECT_EQ(Basket()->Current(), kMin);
    w.Send("ev_take");
    EXPECT_EQ(Basket()->Current(), kMin);
    w.Send("ev_add");
    EXPECT_EQ(Basket()->Current(), kMin + 1);
}

// The two bounds may come in either order and both can be drawn. Each case lists the bounds as
// passed (a, b) and the sorted range expected (lo, hi).
TEST(RandomNumberTest, DrawsStayInTheInclusiveRangeInEitherOrderUpToTheIntegerLimits) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(
        R"({"name": "Dice", "behaviours": [{"type": "PtdObject"}, {"type": "PtdRandomNumber"}]},)", &error))
        << error;
    PtdRandomNumber* dice = w.Comp<PtdRandomNumber>("Dice");
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t a, b, lo, hi;
    };
    const Case cases[] = {{1, 3, 1, 3},
                          {3, 1, 1, 3},
                          {5, 5, 5, 5},
                          {kMax - 1, kMax, kMax - 1, kMax},
                          {kMin, kMin + 1, kMin, kMin + 1},
                          {kMax, kMin, kMin, kMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        // Seeding again for each case makes its draws repeatable and independent of the cases
        // before it.
        dice->SetRandomSeed(42);
        std::map<std::int32_t, int> seen;
        for (int i = 0; i < 3000; ++i) {
            const std::int32_t n = dice->GetRandom(c.a, c.b);
            ASSERT_GE(n, c.lo);
            ASSERT_LE(n, c.hi);
            ++seen[n];
        }
        // Computed in 64 bits because the widest case, kMin to kMax, holds 4294967296 values,
        // which does not fit in 32.
        const std::int64_t width = static_cast<std::int64_t>(c.hi) - c.lo + 1;
        if (width <= 3) {
            // Every value comes up, each about as often.
            ASSERT_EQ(static_cast<std::int64_t>(seen.size()), width);
            for (const auto& [n, times] : seen) {
                // The tolerance is an eighth of the even share, in whole numbers: three values
                // expect 1000 draws each, give or take 125, and two values expect 1500, give or
                // take 187.
                EXPECT_NEAR(times, 3000 / width, 3000 / width / 8) << n;
            }
        } else {
            // Across the full 32-bit range, repeats among 3000 draws are very unlikely, so many
            // repeats would mean that the draws reach only a small part of it.
            EXPECT_GT(seen.size(), 2990u);
        }
    }
}

// The start draw uses the component's own range, 2 to 2, so its id is known exactly. Each answer
// to ev_roll uses the range inside its own entry, given here as 9 down to 7, and puts the number
// at the end of the id.
TEST(RandomNumberTest, StartAndAnswerEventsCarryTheNumberInTheirIds) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(R"({"name": "Dice", "behaviours": [{"type": "PtdObject"}, {"type": "PtdRandomNumber",
      "m_randomOnStart": true, "m_minNumber": 2, "m_maxNumber": 2,
      "m_randomNumberEvs": [{"m_type": 1, "m_eventId": "ev_roll",
        "m_onRandomNumberEv": {"m_senderId": "dice", "m_eventId": "ev_rolled_", "m_minNumber": 9, "m_maxNumber": 7}}]}]},)",
                       &error))
        << error;
    // Already in the journal without any Send, since the first frame was played by Load.
    EXPECT_EQ(w.Heard("ev_startrandom"), Strings{"ev_startrandom2"});
    for (int i = 0; i < 30; ++i) {
        w.Send("ev_roll");
    }
    const Strings rolled = w.Heard("ev_rolled_");
    ASSERT_EQ(rolled.size(), 30u);
    for (const std::string& id : rolled) {
        EXPECT_TRUE(id == "ev_rolled_7" || id == "ev_rolled_8" || id == "ev_rolled_9") << id;
    }
}

namespace {

// Two taps that are solved at their second entry, a lock waiting for both, an empty puzzle, and one whose
// second entry is no condition.
std::string Tap(const char* name, int x) {
    // The tap starts at entry 0 and counts as solved at entry 1, so one tap on the screen solves
    // it. The text ends with a comma because LogicWorld::Load appends the ear right behind it.
    return std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTappable", "m_isPuzzleable": true, "m_puzzleableIdx": 1,
     "m_tapData": [{"m_eventId": "ev_a"}, {"m_eventId": "ev_b"}], "m_startIdx": 0}]},)";
}
std::string Puzzles() {
    return Tap("TapA", -200) + Tap("TapB", 200) + R"(
  {"name": "Lock", "behaviours": [{"type": "PtdObject"}, {"type": "PtdPuzzleable",
    "m_puzzleables": ["Scene/Main/TapA", "Scene/Main/TapB"], "m_onSolvedEv": {"m_eventId": "ev_open"}}]},
  {"name": "Nothing", "behaviours": [{"type": "PtdObject"}, {"type": "PtdPuzzleable",
    "m_onSolvedEv": {"m_eventId": "ev_nothing_open"}}]},
  {"name": "Broken", "behaviours": [{"type": "PtdObject"}, {"type": "PtdPuzzleable",
    "m_puzzleables": ["Scene/Main/TapA", null], "m_onSolvedEv": {"m_eventId": "ev_broken_open"}}]},)";
}

}  // namespace

// Lock needs both taps, Nothing has no conditions, and Broken lists a tap that does get solved
// next to a null. Only Lock may announce, and only once.
TEST(PuzzleTest, SolvedOnceWhenEveryConditionIsAndNeverWithoutConditions) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(Puzzles(), &error)) << error;
    w.world.Step(4, 0.125f);
    EXPECT_TRUE(w.Heard("ev_nothing_open").empty());
    w.world.Tap(OnScreen({-200, 0}));
    w.world.Step(2, 0.125f);
    EXPECT_TRUE(w.Heard("ev_open").empty());
    w.world.Tap(OnScreen({200, 0}));
    w.world.Step(1, 0.125f);
    EXPECT_EQ(w.Heard("ev_open"), Strings{"ev_open"});
    EXPECT_TRUE(w.Comp<PtdPuzzleable>("Lock")->HasSolved());
    // Unsolved and solved again: still once.
    w.world.Tap(OnScreen({200, 0}));
    w.world.Tap(OnScreen({200, 0}));
    w.world.Step(2, 0.125f);
    EXPECT_EQ(w.Heard("ev_open").size(), 1u);
    EXPECT_TRUE(w.Heard("ev_nothing_open").empty());
    EXPECT_TRUE(w.Heard("ev_broken_open").empty());
    EXPECT_TRUE(w.world.Rt().GetLog().Contains(
        "ptd puzzleable on Nothing has no conditions: it is never solved", Vantry::Platform::LogLevel::Info));
    EXPECT_TRUE(w.world.Rt().GetLog().Contains(
        "ptd puzzleable on Broken has 1 entries that are no condition: it is never solved",
        Vantry::Platform::LogLevel::Info));
}

// Unlike the null entry in Broken, which still loads, a path to an object that has no condition
// makes the load fail. The message has to name both the field and the path, so that the entry can
// be found in the scene.
TEST(PuzzleTest, AnEntryWithoutAConditionIsALoadErrorNamingIt) {
    LogicWorld w;
    std::string error;
    EXPECT_FALSE(w.Load(R"({"name": "Plain", "behaviours": [{"type": "PtdObject"}]},
  {"name": "Lock", "behaviours": [{"type": "PtdObject"}, {"type": "PtdPuzzleable",
    "m_puzzleables": ["Scene/Main/Plain"]}]},)",
                        &error));
    EXPECT_NE(error.find("m_puzzleables"), std::string::npos) << error;
    EXPECT_NE(error.find("Scene/Main/Plain"), std::string::npos) << error;
}

TEST(CounterSaveTest, ASavedCountComesBackWithoutAWordAndGoesOnFromThere) {
    // The same basket, kept with the save file.
    std::string basket = kBasket;
    // 21 is the length of the searched text, so exactly that object is replaced. Changing one
    // means changing the other.
    basket.replace(basket.find(R"({"type": "PtdObject"})"), 21,
                   R"({"type": "PtdObject", "m_isSaveable": true})");
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(basket, &error)) << error;
    for (int i = 0; i < 4; ++i) {
        w.Send("ev_add");
    }
    w.Gc()->Save();
    // Emptied before the second load, because that load plays a frame and the test wants to see
    // whether anything is announced in it.
    w.journal.lines.clear();
    ASSERT_TRUE(w.Load(basket, &error)) << error;
    EXPECT_EQ(w.Comp<PtdCounter>("Basket")->Current(), 4);
    EXPECT_TRUE(w.Heard("ev_").empty()) << "coming back announces nothing";
    w.Send("ev_add");
    EXPECT_EQ(w.Heard("ev_full"), Strings{"ev_full"}) << "the fifth counts as the fifth";
}

TEST(PuzzleSaveTest, APuzzleSolvedBeforeALeaveIsNotAnnouncedAgainOnTheNextLoad) {
    // Taps and lock kept with the save file: the taps come back solved, and so does the lock.
    std::string scene = Puzzles();
    // The search goes on from the place just replaced. The new text has a comma where the old one
    // had a brace, so it is not found again and the loop ends.
    for (size_t at = scene.find(R"({"type": "PtdObject"})"); at != std::string::npos;
         at = scene.find(R"({"type": "PtdObject"})", at)) {
        scene.replace(at, 21, R"({"type": "PtdObject", "m_isSaveable": true})");
    }
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(scene, &error)) << error;
    w.world.Tap(OnScreen({-200, 0}));
    w.world.Tap(OnScreen({200, 0}));
    w.world.Step(2, 0.125f);
    ASSERT_EQ(w.Heard("ev_open"), Strings{"ev_open"});
    w.Gc()->Save();

    w.journal.lines.clear();
    ASSERT_TRUE(w.Load(scene, &error)) << error;
    // Four frames give the lock time to find its restored taps solved and announce it, if it were
    // going to.
    w.world.Step(4, 0.125f);
    EXPECT_EQ(w.Comp<PtdTappable>("TapA")->Index(), 1) << "the taps are back where they stood";
    EXPECT_TRUE(w.Comp<PtdPuzzleable>("Lock")->HasSolved());
    EXPECT_TRUE(w.Heard("ev_open").empty()) << "solved before: no second announcement";
}
