/*
 * Checks path walking, sequence matching, a pair of queues, swapping and list helpers with small
 * cases that can be worked out by hand. In the path tests each Moving call advances the current
 * segment, and a segment that runs off its end makes the path either switch to its neighbour or
 * report false. Objects keep their state from one check to the next within a test, so the calls
 * cannot be reordered. Time steps are halves, quarters and eighths, which binary floats hold
 * exactly, so positions can be compared with ==.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "util/CDoubleQueue.h"
#include "util/CPathwayable.h"
#include "util/CSequence.h"
#include "util/CSwapper.h"
#include "util/ListExt.h"

using namespace Vantry::Generic;
using Vantry::Platform::LogSink;
using Vantry::Platform::Vector2;

namespace {

// Two segments of equal length with middles (50, 0) and (100, 50). At speed 1 each takes one
// second, so progress 0.5 is 50 units along.
const Vector2 kCorner[] = {{0, 0}, {100, 0}, {100, 100}};

struct Step {
    bool result;
    Vector2 cur;
    int idx;
};

// Calls Moving once per entry and changes the path, so each entry builds on the one before and a
// later call carries on from where the list ended.
void ExpectSteps(CPathwayable& path, float dt, bool backwards, const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(path.Moving(dt, backwards), steps[i].result) << "call " << i + 1;
        EXPECT_EQ(path.Cur(), steps[i].cur) << "call " << i + 1;
        EXPECT_EQ(path.CurIdx(), steps[i].idx) << "call " << i + 1;
    }
}

}  // namespace

// Progress grows by dt times speed: 0.25 * 2 = 0.5 a call. The third forward call would give 1.25,
// so it is clamped to 1 and returns false.
TEST(WaypointTest, ProgressClampsAndReportsRunningOff) {
    Waypoint w({0, 0}, {10, 20}, 2.0f);
    EXPECT_EQ(w.Cur(), Vector2(0, 0));
    EXPECT_EQ(w.Mid(), Vector2(5, 10));
    EXPECT_TRUE(w.Moving(0.25f, false));
    EXPECT_EQ(w.Cur(), Vector2(5, 10));
    EXPECT_TRUE(w.Moving(0.25f, false));  // exactly 1 is still on the segment
    EXPECT_FALSE(w.Moving(0.125f, false));
    EXPECT_EQ(w.Progress(), 1.0f);
    EXPECT_EQ(w.Cur(), Vector2(10, 20));
    EXPECT_TRUE(w.Moving(0.125f, true));  // back at twice the speed: 1 - 0.5
    EXPECT_EQ(w.Progress(), 0.5f);
    EXPECT_FALSE(w.Moving(0.125f, true));  // exactly 0 has run off the start
    EXPECT_EQ(w.Cur(), Vector2(0, 0));
}

// The call that switches segments uses up its whole step without moving along the new one, so two
// segments take five successful calls of 0.5 s, not four.
TEST(CPathwayableTest, ForwardsSwitchesSegmentsAndStopsAtTheEnd) {
    CPathwayable path(kCorner, 1.0f);
    ExpectSteps(path, 0.5f, false,
                {{true, {50, 0}, 0},
                 {true, {100, 0}, 0},
                 {true, {100, 0}, 1},  // ran past the first segment: switch
                 {true, {100, 50}, 1},
                 {true, {100, 100}, 1},
                 {false, {100, 100}, 1}});
}

TEST(CPathwayableTest, BackwardsTakesHalfTheTime) {
    CPathwayable path(kCorner, 1.0f);
    // Forwards, the far end is reached after 2 s of travel.
    float forward = 0;
    // The exact comparison ends the loop only because steps of 0.125 land precisely on the corner
    // points.
    while (path.Cur() != Vector2(100, 100)) {
        path.Moving(0.125f, false);
        forward += 0.125f;
    }
    EXPECT_EQ(forward, 2.125f);  // 2 s of travel and one step to leave the first segment
    ExpectSteps(path, 0.125f, false, {{false, {100, 100}, 1}});
    float back = 0;
    while (path.Cur() != Vector2(0, 0)) {
        path.Moving(0.125f, true);
        back += 0.125f;
    }
    // Backwards a step covers 0.25 of a segment, so each segment takes four calls. Reaching
    // exactly 0 already leaves the segment, so the switch costs no extra call, unlike forwards: 8
    // * 0.125 = 1.
    EXPECT_EQ(back, 1.0f);
    ExpectSteps(path, 0.125f, true, {{false, {0, 0}, 0}});
}

// The segment is chosen by distance to its middle, then progress is set along it; segments before
// it become 1 and those after it 0.
TEST(CPathwayableTest, SetProgressPicksTheNearestMiddle) {
    CPathwayable path(kCorner, 1.0f);
    path.SetProgress({50, 0});
    EXPECT_EQ(path.CurIdx(), 0);
    EXPECT_EQ(path.WayPoints()[0].Progress(), 0.5f);
    EXPECT_EQ(path.WayPoints()[1].Progress(), 0.0f);
    ExpectSteps(path, 0.25f, false, {{true, {75, 0}, 0}});

    // The point is 30 from the middle (100, 50) but about 94 from (50, 0), so the second segment
    // wins with progress 80 / 100.
    path.SetProgress({100, 80});
    EXPECT_EQ(path.CurIdx(), 1);
    EXPECT_EQ(path.WayPoints()[0].Progress(), 1.0f);  // walked already
    EXPECT_EQ(path.WayPoints()[1].Progress(), 0.8f);
    // Beyond the end clamps to 1; a tie between middles picks the earlier segment.
    path.SetProgress({100, 300});
    EXPECT_EQ(path.WayPoints()[1].Progress(), 1.0f);
    EXPECT_EQ(path.GetNearestPoint({100, 0}), 0);
}

// Works only because SetProgress leaves the earlier segment at 1: after the switch the walk goes
// on from (100, 0), losing 0.25 a call.
TEST(CPathwayableTest, BackwardsFromASetProgressWalksBackAlongTheEarlierSegments) {
    CPathwayable path(kCorner, 1.0f);
    path.SetProgress({100, 75});
    ExpectSteps(path, 0.125f, true,
                {{true, {100, 50}, 1},
                 {true, {100, 25}, 1},
                 {true, {100, 0}, 0},  // ran off the start of the second segment: switch
                 {true, {75, 0}, 0},
                 {true, {50, 0}, 0},
                 {true, {25, 0}, 0},
                 {false, {0, 0}, 0}});
}

// One point makes no segment, yet Cur still gives that point. An empty segment has zero length, so
// working out progress by dividing by its length would give NaN.
TEST(CPathwayableTest, DegeneratePathsNeverProduceNaN) {
    LogSink sink(false);
    const Vector2 one[] = {{5, 5}};
    CPathwayable single(one, 1.0f);
    EXPECT_FALSE(single.Moving(0.5f, false));
    EXPECT_EQ(single.Cur(), Vector2(5, 5));
    single.SetProgress({1, 1});
    EXPECT_EQ(single.GetNearestPoint({1, 1}), -1);
    // All the calls on the single point together log the message once.
    EXPECT_EQ(sink.Count("has no segment"), 1);

    CPathwayable none({}, 1.0f);
    EXPECT_FALSE(none.Moving(0.5f, true));

    // Repeated points still give one segment per pair: the empty ones hold the point for their time.
    const Vector2 repeated[] = {{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    CPathwayable path(repeated, 1.0f);
    EXPECT_EQ(path.WayPoints().size(), 3u);
    path.SetProgress({0, 0});
    EXPECT_EQ(path.CurIdx(), 0);
    EXPECT_EQ(path.WayPoints()[0].Progress(), 0.0f);
    ExpectSteps(path, 0.5f, false,
                {{true, {0, 0}, 0},
                 {true, {0, 0}, 0},
                 {true, {0, 0}, 1},
                 {true, {5, 0}, 1},
                 {true, {10, 0}, 1},
                 {true, {10, 0}, 2},
                 {true, {10, 0}, 2},
                 {true, {10, 0}, 2},
                 {false, {10, 0}, 2}});
    // On an empty segment progress is 0 when the target is its own point, as in the first
    // SetProgress above, and 1 when it lies elsewhere.
    path.SetProgress({20, 0});  // nearest to the empty last segment, away from its point
    EXPECT_EQ(path.CurIdx(), 2);
    EXPECT_EQ(path.WayPoints()[2].Progress(), 1.0f);
    EXPECT_EQ(sink.Count("repeated points"), 0);
}

// A match takes the item off the front; a mismatch puts the full list back. After "A" two items
// are left, and the wrong "C" brings the count to 3 again.
TEST(CSequenceTest, WrongItemRestartsTheSequence) {
    const std::string abc[] = {"A", "B", "C"};
    CSequence<std::string> seq(abc);
    EXPECT_EQ(seq.Count(), 3u);
    EXPECT_TRUE(seq.IsMatchPeek("A"));
    EXPECT_FALSE(seq.IsMatchPeek("C"));
    EXPECT_EQ(seq.Count(), 3u);
    EXPECT_FALSE(seq.IsMatchPeek("B"));
    EXPECT_TRUE(seq.IsMatchPeek("A"));
    EXPECT_TRUE(seq.IsMatchPeek("B"));
    EXPECT_TRUE(seq.IsMatchPeek("C"));
    EXPECT_EQ(seq.Count(), 0u);
    EXPECT_FALSE(seq.IsMatchPeek("A"));  // nothing expected
    EXPECT_FALSE(seq.DequeueSequence().has_value());
    // Goes to both the pending items and the initial list, so "D" can be dequeued at once and is
    // still there after a reset.
    seq.AddSequence("D");
    EXPECT_EQ(seq.GetInitialSequences().size(), 4u);
    EXPECT_EQ(seq.DequeueSequence(), "D");
    EXPECT_EQ(seq.ResetSequences().front(), "A");
    EXPECT_EQ(seq.Count(), 4u);
    seq.ClearAll();
    EXPECT_EQ(seq.Count(), 0u);
    EXPECT_TRUE(seq.GetInitialSequences().empty());
}

// An item taken from one queue goes to the back of the other. Returning 1 makes the first queue 2,
// 1, which is why 2 comes out next.
TEST(CDoubleQueueTest, ItemsPassBackAndForth) {
    const int items[] = {1, 2};
    CDoubleQueue<int> q(items);
    EXPECT_EQ(q.DequeueFirst(), 1);
    EXPECT_EQ(q.DequeueSecond(), 1);
    EXPECT_EQ(q.Count(), 2u);
    EXPECT_EQ(q.DequeueFirst(), 2);
    EXPECT_EQ(q.DequeueFirst(), 1);
    EXPECT_FALSE(q.DequeueFirst().has_value());
    EXPECT_EQ(q.SecondCount(), 2u);
    q.Enqueue(3);
    // Count covers both queues: 3 waits in the first, while 2 and 1 are in the second.
    EXPECT_EQ(q.Count(), 3u);
}

namespace {
struct Holder : ISwappable<int> {
    int value;
    explicit Holder(int v) : value(v) {}
    int GetSwapData() const override { return value; }
    void SetSwapData(int data) override { value = data; }
};
}  // namespace

TEST(CSwapperTest, SwapsTwoButNotOneWithItself) {
    Holder a(1);
    Holder b(2);
    CSwapper<int>::SetSwap(a, b);
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 1);
    CSwapper<int>::SetSwap(a, a);
    EXPECT_EQ(a.value, 2);
}

TEST(ListExtTest, ListOperations) {
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(ListExt::Swap(v, 0, 7));
    EXPECT_EQ(v.front(), 8);
    // Index 8 is one past the last of eight items, so the swap is refused.
    EXPECT_FALSE(ListExt::Swap(v, 0, 8));
    Vantry::Generic::CRandom r1(9);
    Vantry::Generic::CRandom r2(9);
    auto a = v;
    auto b = v;
    ListExt::Shuffle(a, r1);
    ListExt::Shuffle(b, r2);
    EXPECT_EQ(a, b);
    // Holds for this seed; a shuffle may also return the order it was given, so check this line
    // when changing the seed.
    EXPECT_NE(a, v);
    // Compares contents regardless of order, which shows that the shuffle neither loses nor
    // doubles an item.
    EXPECT_EQ(std::multiset<int>(a.begin(), a.end()), std::multiset<int>(v.begin(), v.end()));
    EXPECT_TRUE(ListExt::IsEqual(a, b));
    EXPECT_FALSE(ListExt::IsEqual(a, v));
    EXPECT_TRUE(ListExt::IsContain(v, std::vector<int>{3, 5}, false));
    EXPECT_FALSE(ListExt::IsContain(v, std::vector<int>{3, 5}, true));
    EXPECT_FALSE(ListExt::IsContain(v, std::vector<int>{9}, false));
    int x = 4;
    // Null entries are skipped, and a list with nothing else gives null.
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &x}), &x);
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr}), nullptr);
}
