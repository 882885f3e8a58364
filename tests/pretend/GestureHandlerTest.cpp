/*
 * Drives CGestureHandler with simulated pointer input in a headless world and checks which
 * callbacks fire, in what order and with what values. The fixture puts a handler on a pad node,
 * and ListenToAll turns callbacks into text lines in a shared log, so a test can compare a whole
 * gesture at once. Pointer changes go to the backend and the world is stepped after them, so each
 * move is handled in a frame of its own. Two plain tests at the end cover swipe axis and
 * direction, and the removal of listeners when a handler is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "pretend/input/CGestureHandler.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Node;
using Platform::PointerEventKind;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;
using UI::CGestureHandler;
using UI::SwipeAxis;
using UI::SwipeEventData;

namespace {

// Owns a handler for its node and updates it every frame, as a pretend object does.
class HandlerOwner : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(HandlerOwner)
    void Awake() override { m_handler = std::make_unique<CGestureHandler>(GetNode()); }
    bool WantsUpdate() const override { return true; }
    // Frame time reaches the handler through this call, so the hold times checked below are sums
    // of the dt values given to Step.
    void Update(float dt) override { m_handler->UpdateHandler(dt); }
    std::unique_ptr<CGestureHandler> m_handler;
};

class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<Node>("Root");
        root->Rect().SetAnchoredPosition({640, 400});
        root->Rect().SetSizeDelta({1280, 800});
        auto pad = std::make_unique<Node>("Pad");
        pad->Rect().SetSizeDelta({400, 400});
        pad->AddImage();
        owner = &pad->AddBehaviour<HandlerOwner>();
        root->AddChild(std::move(pad));
        world.GetStage().AddRoot(std::move(root));
        // The handler is made in Awake, which must have run by the end of this step before h can
        // be taken.
        world.Step();
        ASSERT_NE(owner->m_handler, nullptr);
        h = owner->m_handler.get();
    }

    // OnPressingListeners gets no log line here, since it fires on every frame of a press and
    // would make the log depend on the number of steps.
    void ListenToAll() {
        h->SetTappable();
        h->SetDraggable();
        h->SetPressable();
        h->OnTapListeners() += [this](Vector2 p) { log.push_back("tap " + Pos(p)); };
        h->OnStartSwipeListeners() +=
            [this](const SwipeEventData& e) { log.push_back("start " + Pos(e.Pos)); };
        h->OnSwipingListeners() +=
            [this](const SwipeEventData& e) { log.push_back("swipe " + Pos(e.Pos) + " d" + Pos(e.Delta)); };
        h->OnEndSwipeListeners() += [this](const SwipeEventData& e) { log.push_back("end " + Pos(e.Pos)); };
        h->OnStartPressListeners() += [this]() { log.push_back("down"); };
        h->OnEndPressListeners() += [this](float t) {
            endPressTimes.push_back(t);
            log.push_back("up");
        };
    }

    static std::string Pos(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    int CountPrefix(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : log) {
            // With start 0, rfind can match only at the beginning of the line, so this is a prefix
            // test.
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    HeadlessWorld world;
    HandlerOwner* owner = nullptr;
    CGestureHandler* h = nullptr;
    std::vector<std::string> log;
    std::vector<float> endPressTimes;
};

}  // namespace

TEST_F(GestureTest, TapReportsScreenPositionOnce) {
    ListenToAll();
    world.Tap({650, 410});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "tap 650,410"}));
}

TEST_F(GestureTest, SettingKindsTwiceKeepsOneRegistrationPerKind) {
    ListenToAll();
    h->SetTappable();
    h->SetDraggable();
    h->SetPressable();
    auto* trigger = owner->GetNode().GetEventTrigger();
    ASSERT_NE(trigger, nullptr);
    // A second listener of the same kind would make the count 2; the tap below checks the effect
    // as well as the count.
    for (auto kind : {PointerEventKind::Click, PointerEventKind::BeginDrag, PointerEventKind::Drag,
                      PointerEventKind::EndDrag, PointerEventKind::Down, PointerEventKind::Up}) {
        EXPECT_EQ(trigger->ListenerCount(kind), 1u) << static_cast<int>(kind);
    }
    world.Tap({640, 400});
    EXPECT_EQ(CountPrefix("tap"), 1);
}

// What withholds a tap is a reported swipe, not a started drag. This drag starts and ends but
// reports no swipe, so its release still counts as a tap.
TEST_F(GestureTest, DragInsideDeadZoneStartsAndEndsButDoesNotSwipeAndStillTaps) {
    ListenToAll();
    // 15 px from the press: past the engine's drag threshold, inside the 20 px dead zone.
    world.Drag({640, 400}, {655, 400}, 3);
    EXPECT_EQ(CountPrefix("start"), 1);
    EXPECT_EQ(CountPrefix("swipe"), 0);
    EXPECT_EQ(CountPrefix("end"), 1);
    EXPECT_EQ(CountPrefix("tap"), 1);
}

TEST_F(GestureTest, DeadZoneIsMeasuredFromBeginDragNotFromThePress) {
    ListenToAll();
    auto& b = world.Backend();
    b.Down({640, 400});
    world.Step();
    b.Move({650, 400});  // begin-drag here, 10 px from the press
    world.Step();
    b.Move({665, 400});  // 25 px from the press, 15 px from begin-drag: not reported
    world.Step();
    EXPECT_EQ(CountPrefix("swipe"), 0);
    b.Move({671, 400});  // 21 px from begin-drag
    world.Step();
    // The zone is tested on each move and not just until it is first left: 660 is 10 px from the
    // begin-drag at 650, so this move is silent even after a reported one.
    b.Move({660, 400});  // back inside the zone: not reported
    world.Step();
    b.Up({660, 400});
    world.Step();
    // The delta of 6 is 671 minus 665, so the unreported move still became the previous position.
    // No tap follows the release at 660 because one move was reported.
    EXPECT_EQ(log,
              (std::vector<std::string>{"down", "start 650,400", "swipe 671,400 d6,0", "up", "end 660,400"}));
    EXPECT_FALSE(h->IsSwiping());
    EXPECT_EQ(h->BeginSwipePos(), Vector2());
}

TEST_F(GestureTest, SwipeSuppressesItsTapButTheNextTapCounts) {
    ListenToAll();
    world.Drag({640, 400}, {700, 400}, 4);
    EXPECT_GT(CountPrefix("swipe"), 0);
    EXPECT_EQ(CountPrefix("tap"), 0);
    // The suppression must not outlast its own gesture, or this separate tap would be lost too.
    world.Tap({640, 400});
    EXPECT_EQ(CountPrefix("tap"), 1);
}

TEST_F(GestureTest, PressReportsEveryFrameAndTheSummedHoldTime) {
    ListenToAll();
    int pressing = 0;
    float summed = 0.0f;
    h->OnPressingListeners() += [&](float dt) {
        ++pressing;
        summed += dt;
    };
    // 1/64 is exact in binary, so 32 steps add up to 0.5 without rounding drift. The world is
    // stepped 33 times in all, of which 32 are reported as pressing.
    const float dt = 1.0f / 64.0f;
    world.Backend().Down({640, 400});
    world.Step(32, dt);
    world.Backend().Up({640, 400});
    world.Step(1, dt);
    EXPECT_EQ(pressing, 32);
    ASSERT_EQ(endPressTimes.size(), 1u);
    EXPECT_FLOAT_EQ(endPressTimes[0], 0.5f);
    EXPECT_FLOAT_EQ(summed, 0.5f);
    EXPECT_FLOAT_EQ(h->PressTime(), 0.0f);
    // A second press starts from zero.
    world.Backend().Down({640, 400});
    world.Step(2, 0.0625f);
    world.Backend().Up({640, 400});
    world.Step(1, 0.0625f);
    ASSERT_EQ(endPressTimes.size(), 2u);
    EXPECT_FLOAT_EQ(endPressTimes[1], 0.125f);
}

// The hold time is reset along with the call to the end listeners. With none attached, 2 steps of
// 0.0625 stay readable as 0.125 after the release, while IsDown still turns false.
TEST_F(GestureTest, WithoutEndPressListenersTheHoldTimeIsKept) {
    h->SetPressable();
    world.Backend().Down({640, 400});
    world.Step(2, 0.0625f);
    world.Backend().Up({640, 400});
    world.Step(1, 0.0625f);
    EXPECT_FALSE(h->IsDown());
    EXPECT_FLOAT_EQ(h->PressTime(), 0.125f);
}

TEST_F(GestureTest, SwipeWithoutStartListenersRecordsNoStartPosition) {
    h->SetDraggable();
    std::vector<Vector2> seen;
    h->OnSwipingListeners() += [&](const SwipeEventData& e) { seen.push_back(e.Pos); };
    // Without a start listener the start stays (0, 0), so every move far from the origin is reported.
    world.Drag({640, 400}, {660, 400}, 3);
    // The drag covers 20 px from the press and less from its begin-drag, so with a recorded start
    // no move would leave the dead zone.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GestureTest, ASecondFingerOnTheNodeNeitherTakesOverNorEndsTheFirstFingersSwipeAndPress) {
    ListenToAll();
    auto& b = world.Backend();
    b.Down({600, 400}, 0);
    world.Step();
    b.Move({630, 400}, 0);  // begin-drag
    world.Step();
    b.Move({660, 400}, 0);
    world.Step();
    // Another finger lands on the node, drags across it and lifts, while the first stays down.
    b.Down({700, 450}, 1);
    world.Step();
    for (const float x : {740.0f, 780.0f}) {
        b.Move({x, 450}, 1);
        world.Step();
    }
    b.Up({780, 450}, 1);
    world.Step();
    EXPECT_TRUE(h->IsDown()) << "the first finger still presses";
    b.Move({690, 400}, 0);
    world.Step();
    b.Up({690, 400}, 0);
    world.Step();
    // Both deltas are 30, from 630 to 660 to 690, so the moves of pointer 1 did not touch the
    // remembered position either.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "start 630,400", "swipe 660,400 d30,0",
                                             "swipe 690,400 d30,0", "up", "end 690,400"}));
    EXPECT_EQ(endPressTimes.size(), 1u);

    // With the first finger gone the next one is heard again.
    world.Tap({700, 450}, 1);
    EXPECT_EQ(CountPrefix("tap"), 1);
    EXPECT_EQ(CountPrefix("down"), 2);
}

TEST_F(GestureTest, AGestureWhoseNodeGoesInactiveEndsAtTheNextUpdateAndOnlyOnce) {
    ListenToAll();
    auto& b = world.Backend();
    b.Down({640, 400});
    world.Step();
    b.Move({660, 400});
    world.Step();
    b.Move({700, 400});
    world.Step();
    ASSERT_EQ(log, (std::vector<std::string>{"down", "start 660,400", "swipe 700,400 d40,0"}));
    // Hidden under the finger: the node hears nothing more of this pointer, so its owner's next update
    // ends what the node began.
    owner->GetNode().SetActive(false);
    world.Step();
    // Called directly, so the check does not depend on whether the world still updates an inactive
    // owner.
    h->UpdateHandler(0.25f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"down", "start 660,400", "swipe 700,400 d40,0", "up", "end 700,400"}));
    EXPECT_FALSE(h->IsDown());
    EXPECT_FALSE(h->IsSwiping());
    h->UpdateHandler(0.25f);
    b.Up({700, 400});
    world.Step();
    owner->GetNode().SetActive(true);
    world.Step();
    EXPECT_EQ(CountPrefix("up"), 1);
    EXPECT_EQ(CountPrefix("end"), 1);

    // Shown again before the finger lifts, the release that follows ends nothing a second time, and the
    // release of a swipe is no tap.
    log.clear();
    b.Down({640, 400});
    world.Step();
    b.Move({700, 400});
    world.Step();
    b.Move({730, 400});
    world.Step();
    owner->GetNode().SetActive(false);
    // No step comes between hiding and this update, so the ending must come from the handler
    // finding its node inactive before it is shown again.
    h->UpdateHandler(0.25f);
    owner->GetNode().SetActive(true);
    world.Step();
    b.Up({730, 400});
    world.Step();
    EXPECT_EQ(
        log, (std::vector<std::string>{"down", "start 700,400", "swipe 730,400 d30,0", "up", "end 730,400"}));

    // The node works as before.
    log.clear();
    world.Drag({640, 400}, {700, 400}, 4);
    EXPECT_EQ(CountPrefix("start"), 1);
    EXPECT_EQ(CountPrefix("end"), 1);
}

// The longer side picks the axis and a tie goes to Vertical, as with (3, -3). Horizontal direction
// is the sign of x; vertical is the opposite sign of y, so -3 gives 1 and 5 gives -1. A zero delta
// is Vertical with direction 0.
TEST(SwipeEventDataTest, AxisAndDirection) {
    struct Case {
        Vector2 delta;
        SwipeAxis axis;
        int direction;
    };
    const Case cases[] = {
        {{3, -3}, SwipeAxis::Vertical, 1},    {{0, 5}, SwipeAxis::Vertical, -1},
        {{-4, 1}, SwipeAxis::Horizontal, -1}, {{0, 0}, SwipeAxis::Vertical, 0},
        {{7, 2}, SwipeAxis::Horizontal, 1},   {{1, -6}, SwipeAxis::Vertical, 1},
    };
    for (const auto& c : cases) {
        SwipeEventData e(c.delta, {});
        EXPECT_EQ(e.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(e.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
    }
}

// The node outlives the handler, so listeners left on its trigger would refer to a destroyed
// object. The inner block ends the handler's life before the counts are read again.
TEST(GestureLifetimeTest, HandlerLeavesTheTriggerWhenItGoes) {
    Node node("N");
    {
        CGestureHandler h(node);
        h.SetTappable();
        h.SetPressable();
        EXPECT_EQ(node.GetEventTrigger()->ListenerCount(PointerEventKind::Click), 1u);
    }
    EXPECT_EQ(node.GetEventTrigger()->ListenerCount(PointerEventKind::Click), 0u);
    EXPECT_EQ(node.GetEventTrigger()->ListenerCount(PointerEventKind::Down), 0u);
}
