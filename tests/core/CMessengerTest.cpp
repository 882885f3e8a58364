/*
 * Tests delivery by message type: an observer registers once and gets the broadcasts whose type it
 * takes. The small observers add up the values they receive, so a missing or repeated call shows
 * in the sum. Leaver changes the registration from inside its own callback, while the broadcast is
 * still under way.
 */
#include <gtest/gtest.h>

#include "core/CMessenger.h"

using namespace Vantry::Core;

namespace {

struct Ping {
    int value;
};
struct Pong {
    int value;
};

struct PingOnly : IObserver<Ping> {
    int pings = 0;
    void ReceiveMessage(const Ping& p) override { pings += p.value; }
};

// Takes two message types with a single registration, and the separate sums show which overload
// was called.
struct Both : IObserver<Ping>, IObserver<Pong> {
    int pings = 0;
    int pongs = 0;
    void ReceiveMessage(const Ping& p) override { pings += p.value; }
    void ReceiveMessage(const Pong& p) override { pongs += p.value; }
};

// Leaves the messenger (and optionally takes another observer with it) when it hears a ping.
struct Leaver : IObserver<Ping> {
    // Must be set before a broadcast, since ReceiveMessage uses it without a check.
    CMessenger* messenger = nullptr;
    IObserver<>* alsoRemove = nullptr;
    int pings = 0;
    void ReceiveMessage(const Ping&) override {
        ++pings;
        messenger->RemoveObserver(*this);
        if (alsoRemove != nullptr) {
            messenger->RemoveObserver(*alsoRemove);
        }
    }
};

}  // namespace

TEST(CMessenger, BroadcastReachesOnlyObserversOfThatType) {
    CMessenger m;
    PingOnly a;
    Both b;
    m.AddObserver(a);
    m.AddObserver(b);
    m.BroadcastMessage(Pong{2});
    EXPECT_EQ(a.pings, 0);
    EXPECT_EQ(b.pongs, 2);
    m.BroadcastMessage(Ping{3});
    EXPECT_EQ(a.pings, 3);
    EXPECT_EQ(b.pings, 3);
    m.BroadcastMessage(42);  // no observer takes ints: nothing happens
}

TEST(CMessenger, ObserverIsHeldOnceAndRemovedOnce) {
    CMessenger m;
    PingOnly a;
    m.AddObserver(a);
    m.AddObserver(a);
    EXPECT_EQ(m.Count(), 1u);
    m.BroadcastMessage(Ping{1});
    // Held twice, the observer would have counted 2.
    EXPECT_EQ(a.pings, 1);
    // The result tells whether the observer was held, so the second removal gives false.
    EXPECT_TRUE(m.RemoveObserver(a));
    EXPECT_FALSE(m.RemoveObserver(a));
    m.BroadcastMessage(Ping{1});
    EXPECT_EQ(a.pings, 1);
}

TEST(CMessenger, ObserversMayLeaveDuringABroadcast) {
    CMessenger m;
    Leaver first;
    PingOnly second;
    Leaver third;
    first.messenger = &m;
    third.messenger = &m;
    // The first takes the third out before the third's turn: the third must not be called.
    first.alsoRemove = &third;
    m.AddObserver(first);
    m.AddObserver(second);
    m.AddObserver(third);
    m.BroadcastMessage(Ping{1});
    EXPECT_EQ(first.pings, 1);
    // The first observer left during its own call, and that must not make the broadcast skip the
    // next one.
    EXPECT_EQ(second.pings, 1);
    EXPECT_EQ(third.pings, 0);
    // The first removed itself and the third, so the second remains.
    EXPECT_EQ(m.Count(), 1u);
    m.Clear();
    EXPECT_EQ(m.Count(), 0u);
}
