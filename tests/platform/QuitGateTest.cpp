/*
 * Drives a headless world through the question asked before the game closes: Escape brings the
 * gate up, holding its door for two seconds requests quitting, and several other actions take the
 * gate away again. The tests put input into the backend and then step the world, since the gate is
 * created, timed and removed as frames run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Key.h"
#include "platform/Node.h"
#include "platform/QuitGate.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;
using Scour::Testing::HeadlessWorld;

namespace {

// Escape, and a frame for the gate to come up.
QuitGate* PressEscape(HeadlessWorld& world) {
    world.Backend().PressKey(Key::Escape);
    world.Step();
    // Null when no gate is up, so callers check the result before they use it.
    return world.Rt().GetQuitGate();
}

}  // namespace

TEST(QuitGate, EscapeAsksAndOnlyTwoSecondsOfHoldingQuit) {
    HeadlessWorld world;
    int leaving = 0;
    world.Rt().SubscribeLeaving([&] { ++leaving; });
    world.Step();
    QuitGate* gate = PressEscape(world);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(world.GetStage().Find(QuitGate::kRootName), nullptr);
    EXPECT_FALSE(world.Rt().QuitRequested());
    EXPECT_EQ(world.Rt().OpenQuitGate(), gate) << "one gate at a time";
    const Vector2 door = gate->HoldButton()->Rect().WorldPosition();

    // Let go after 1.875 s: nothing closes and the hold starts again from nothing.
    world.Backend().Down(door);
    // A default step lasts 0.125 s, so 15 steps make 1.875 s. Both numbers are exact in binary,
    // which is why the held time can be compared for equality.
    world.Step(15);
    EXPECT_EQ(gate->HeldTime(), 1.875f);
    world.Backend().Up(door);
    world.Step();
    ASSERT_EQ(world.Rt().GetQuitGate(), gate);
    EXPECT_EQ(gate->HeldTime(), 0.0f);
    EXPECT_FALSE(world.Rt().QuitRequested());
    EXPECT_EQ(leaving, 0);

    world.Backend().Down(door);
    world.Step(15);
    EXPECT_FALSE(world.Rt().QuitRequested());
    // The sixteenth frame brings this hold to 16 x 0.125 = 2 s. Had the first hold's 1.875 s been
    // kept, the request would have come during the 15 steps before.
    world.Step();
    EXPECT_TRUE(world.Rt().QuitRequested());
    EXPECT_EQ(leaving, 1) << "what must be saved is saved once";
    // The gate and its nodes are looked for a frame after the request, once they have had time to
    // go.
    world.Step();
    EXPECT_EQ(world.Rt().GetQuitGate(), nullptr);
    EXPECT_EQ(world.GetStage().Find(QuitGate::kRootName), nullptr);
}

TEST(QuitGate, EveryWayBackLeavesTheGameRunning) {
    struct WayBack {
        const char* name;
        std::function<void(HeadlessWorld&, QuitGate&)> act;
    };
    const WayBack ways[] = {
        {"a tap beside the door",
         [](HeadlessWorld& w, QuitGate&) {
             w.Tap({100, 100});
         }},
        {"the back button",
         [](HeadlessWorld& w, QuitGate& g) { w.Tap(g.BackButton()->Rect().WorldPosition()); }},
        {"Escape again",
         [](HeadlessWorld& w, QuitGate&) {
             w.Backend().PressKey(Key::Escape);
             w.Step();
         }},
        {"no touch for a while",
         [](HeadlessWorld& w, QuitGate&) { w.Step(static_cast<int>(QuitGate::kIdleSeconds / 0.125f)); }},
    };
    for (const WayBack& way : ways) {
        // A fresh world for each way back, so no gate, input or idle time carries over from the
        // one before.
        HeadlessWorld world;
        world.Step();
        QuitGate* gate = PressEscape(world);
        ASSERT_NE(gate, nullptr) << way.name;
        way.act(world, *gate);
        // One more frame after the act, so that the gate's nodes are gone when they are looked
        // for.
        world.Step();
        EXPECT_EQ(world.Rt().GetQuitGate(), nullptr) << way.name;
        EXPECT_EQ(world.GetStage().Find(QuitGate::kRootName), nullptr) << way.name;
        EXPECT_FALSE(world.Rt().QuitRequested()) << way.name;
        // And it can be asked for again.
        EXPECT_NE(PressEscape(world), nullptr) << way.name;
    }
}

TEST(QuitGate, AQuickTapOnTheDoorDoesNotCloseTheGate) {
    HeadlessWorld world;
    world.Step();
    QuitGate* gate = PressEscape(world);
    ASSERT_NE(gate, nullptr);
    world.Tap(gate->HoldButton()->Rect().WorldPosition());
    world.Step();
    EXPECT_EQ(world.Rt().GetQuitGate(), gate);
    EXPECT_FALSE(world.Rt().QuitRequested());
}
