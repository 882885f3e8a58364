/*
 * Drives a pressable button through whole press cycles in a headless scene and checks which events
 * reach the journal and how much held time is kept. PressScene builds the button with a 1 s
 * duration and an ear beside it that journals what it hears, and Hold plays one press frame by
 * frame. The frame of the press counts towards the held time and the frame of the release does
 * not. A long press needs more than the duration, so exactly 1 s sends nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdPressable.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdPressable;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::OnScreen;
using Scour::Testing::ProbeJournal;

namespace {

// An eighth of a second is exact in binary, so sums of frames can be compared with == and the 1 s
// boundary falls exactly on a frame.
constexpr float kDt = 0.125f;

std::string PressScene(bool additive) {
    return Scour::Testing::DragScene(
        std::string(R"({"name": "Button", "rect": {"size": [100, 100]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdPressable", "m_duration": 1.0,
        "m_hasStartPressEv": true, "m_startPressEv": {"m_eventId": "ev_press_start"},
        "m_hasReleaseEv": true, "m_releaseEv": {"m_eventId": "ev_press_release"},
        "m_hasExceedEv": true, "m_exceedDurationEv": {"m_eventId": "ev_press_long"},
        "m_isAdditive": )") +
        (additive ? "true" : "false") + "}]}, " + Scour::Testing::kEar);
}

class PressHoldTest : public Scour::Testing::DragFixture {
protected:
    PressHoldTest() : DragFixture(kDt) {}

    void Load(bool additive) { ASSERT_NO_FATAL_FAILURE(Start(PressScene(additive))); }
    PtdPressable* Press() { return Scour::Testing::ComponentOf<PtdPressable>(world, "Button"); }
    // Holds for `frames` frames of kDt after the down frame, then lets go.
    void Hold(int frames) {
        Down(OnScreen({0, 0}));
        world.Step(frames, kDt);
        Up(OnScreen({0, 0}));
    }
    // Matches part of a journal line, so a shared prefix such as "ev_press_" counts the start,
    // release and long events together.
    size_t Count(const char* ev) const { return journal.With(ev).size(); }
};

}  // namespace

TEST_F(PressHoldTest, HeldTwoAndAHalfSecondsFiresTheLongPressTwice) {
    Load(false);
    Down(OnScreen({0, 0}));  // the down frame already counts 0.125 s
    EXPECT_EQ(Count("ev_press_start"), 1u);
    world.Step(7, kDt);  // 1.0 s: not yet past the duration
    EXPECT_EQ(Count("ev_press_long"), 0u);
    world.Step(1, kDt);
    EXPECT_EQ(Count("ev_press_long"), 1u);
    // 1.125 s + 11 * 0.125 s = 2.5 s: time for a second full duration after the first event, but
    // not for a third.
    world.Step(11, kDt);  // 2.5 s held
    EXPECT_EQ(Count("ev_press_long"), 2u);
    Up(OnScreen({0, 0}));
    EXPECT_EQ(Count("ev_press_long"), 2u);
    EXPECT_EQ(Count("ev_press_release"), 1u);
    EXPECT_EQ(Press()->HeldTime(), 0.0f) << "every press starts from zero";
}

TEST_F(PressHoldTest, ShortPressesDoNotAddUpUnlessAdditive) {
    struct Case {
        bool additive;
        size_t longAfterSecond;
    };
    for (const Case c : {Case{false, 0u}, Case{true, 1u}}) {
        SCOPED_TRACE(c.additive ? "additive" : "plain");
        // Each case gets a world of its own, so additive time starts from nothing and no earlier
        // long press is remembered.
        HeadlessWorld local;
        ProbeJournal localJournal;
        ComponentProbe::s_journal = &localJournal;
        Scour::Testing::RegisterDragTestBehaviours(local.Rt().Registry());
        std::string error;
        ASSERT_TRUE(local.LoadSceneText(PressScene(c.additive), &error)) << error;
        local.Step(1, kDt);
        auto hold = [&local](int frames) {
            local.Backend().Down(OnScreen({0, 0}));
            local.Step(frames, kDt);  // 0.6 s with the down frame
            local.Backend().Up(OnScreen({0, 0}));
            local.Step(1, kDt);
        };
        hold(5);
        EXPECT_EQ(localJournal.With("ev_press_long").size(), 0u);
        // Two holds of 0.625 s make 1.25 s, which passes the duration only where the time is
        // carried over.
        hold(5);
        EXPECT_EQ(localJournal.With("ev_press_long").size(), c.longAfterSecond);
        // 1.25 s in one hold is a long press for the plain button, so both cases end with one
        // event in total.
        hold(10);
        EXPECT_EQ(localJournal.With("ev_press_long").size(), c.longAfterSecond + (c.additive ? 0u : 1u))
            << "an additive press fires once per scene";
        EXPECT_EQ(localJournal.With("ev_press_release").size(), 3u);
    }
    // The journal pointer is static and the loop's journals are gone by now, so it goes back to
    // the one the fixture owns.
    ComponentProbe::s_journal = &journal;
}

TEST_F(PressHoldTest, InactivePressableKeepsTimeButSendsNothing) {
    Load(true);
    Press()->SetIsActive(false);
    Hold(6);  // 0.875 s
    EXPECT_EQ(Count("ev_press_"), 0u);
    EXPECT_EQ(Press()->HeldTime(), 0.875f);
    Press()->SetIsActive(true);
    Hold(1);  // 0.25 s more: past 1 s
    EXPECT_EQ(Count("ev_press_long"), 1u);
    // Once an additive press has fired, its held time is empty rather than zero, unlike the plain
    // press, which goes back to 0.
    EXPECT_FALSE(Press()->HeldTime().has_value());
}
