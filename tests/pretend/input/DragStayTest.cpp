/*
 * Checks a counter that goes up while a dragged sponge touches a spot. Each counted contact sends
 * an event and starts the spot's wobble tween, found by its id, and nothing more is counted until
 * that tween is over. At the maximum of 3 a further event goes out once and counting stops until a
 * reset event clears the counter. The tests first bring the sponge onto the spot, then keep the
 * finger moving a little in every frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDragStay.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenBehaviours.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::BaseSenderEv;
using Pretend::PtdDragStay;
using Scour::Testing::OnScreen;

namespace {

// The wobble's 0.25 s are exactly 16 frames, which sets the frame counts in the tests.
constexpr float kDt = 1.0f / 64.0f;

// The spot wobbles for 0.25 s at each counted contact.
const std::string kObjects = std::string(R"(
  {"name": "Spot", "rect": {"pos": [200, 0], "size": [100, 100]},
   "behaviours": [{"type": "PtdObject"}, {"type": "TweenScale", "m_tweenData": {"m_id": "wobble"}, "m_type": 2,
     "m_scaleData": [{"m_scale": [1.2, 1.2], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}]},
  {"name": "Sponge", "rect": {"pos": [-200, 0], "size": [60, 60]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragStay", "m_target": "Scene/Main/Spot",
     "m_onCollidingTweenId": "wobble", "m_maxCount": 3,
     "m_hasExceedMaxEv": true, "m_onExceedMaxEv": {"m_eventId": "ev_full"},
     "m_hasCounterEv": true, "m_onIncrementedEv": {"m_eventId": "ev_rub"},
     "m_onResetCounterEv": {"m_type": 1, "m_eventId": "ev_reset"}}]},
  )") + Scour::Testing::kEar;

class DragStayTest : public Scour::Testing::DragFixture {
protected:
    DragStayTest() : DragFixture(kDt) {}
    void SetUp() override {
        // The scene contains a TweenScale, so the tween behaviours are registered before its text
        // is loaded.
        Tween::RegisterTweenBehaviours(world.Rt().Registry());
        ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects)));
        ASSERT_NE(Stay(), nullptr);
    }

    PtdDragStay* Stay() { return Scour::Testing::ComponentOf<PtdDragStay>(world, "Sponge"); }
    // Picks the sponge up and brings it onto the spot; the finger stays down.
    void OntoTheSpot() {
        // The finger goes from x = -200 to -190, which begins the drag, then to -40 and at last to
        // 160. The spot spans 150 to 250, so only the last move brings contact and the first
        // count.
        const Vector2 start = OnScreen({-200, 0});
        Down(start);
        Move(start + Vector2(10, 0));
        m_finger = start + Vector2(10, 0) + Vector2(150, 0);  // at -50: not touching yet
        Wiggle({0, 0});
        Wiggle({200, 0});  // at 150: over the spot
    }
    // Moves relative to the last finger position, so OntoTheSpot has to set that position first.
    void Wiggle(Vector2 by) {
        m_finger = m_finger + by;
        Move(m_finger);
    }
    // Small moves over the spot, one per frame.
    void WiggleFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Going 2 pixels right and then 2 left keeps the sponge over the spot however many
            // frames are played.
            Wiggle({i % 2 == 0 ? 2.0f : -2.0f, 0});
        }
    }
    size_t Count(const char* ev) const { return journal.With(ev).size(); }

    Vector2 m_finger;
};

}  // namespace

TEST_F(DragStayTest, ContactCountsOncePerWobbleUpToTheMaximum) {
    OntoTheSpot();
    EXPECT_EQ(Stay()->Counter(), 1);
    EXPECT_EQ(Count("ev_rub"), 1u);
    // The wobble runs for 0.25 s plus its start and end frames: no more counts meanwhile.
    WiggleFrames(16);
    EXPECT_EQ(Stay()->Counter(), 1);
    // 20 frames since the first count are enough for the wobble to end and the lasting contact to
    // count again, without leaving the spot.
    WiggleFrames(4);
    EXPECT_EQ(Stay()->Counter(), 2);
    WiggleFrames(20);
    EXPECT_EQ(Stay()->Counter(), 3);
    EXPECT_EQ(Count("ev_full"), 1u);
    EXPECT_EQ(Count("ev_rub"), 3u);
    // Time for two more counts if the maximum did not hold; the event for reaching it must not
    // repeat either.
    WiggleFrames(40);
    EXPECT_EQ(Stay()->Counter(), 3) << "full";
    EXPECT_EQ(Count("ev_full"), 1u);

    Scour::Testing::DragGameController(world)->BroadcastEvent(nullptr, BaseSenderEv("ev_reset"));
    // The reset works within the broadcast call, before another frame is played.
    EXPECT_EQ(Stay()->Counter(), 0);
    // The last wobble is long over, so the very next movement over the spot counts.
    WiggleFrames(1);
    EXPECT_EQ(Stay()->Counter(), 1);
    Up(m_finger);
}

TEST_F(DragStayTest, InactiveSpongeCountsNothingEvenOverTheSpot) {
    Stay()->SetIsActive(false);
    // Puts the sponge on the spot by hand, so that contact exists from the start and only the
    // inactive state can keep the counter at 0.
    Scour::Testing::DragGameController(world)->GetObjectById("Sponge")->RootTransform().SetAnchoredPosition(
        {200, 0});
    const Vector2 on = OnScreen({200, 0});
    Down(on);
    Move(on + Vector2(10, 0));
    Move(on + Vector2(40, 0));
    EXPECT_EQ(Stay()->Counter(), 0);
    EXPECT_EQ(Count("ev_rub"), 0u);
    Up(on + Vector2(40, 0));
}

TEST_F(DragStayTest, SpongeSwitchedOffDuringTheDragCountsNoMore) {
    OntoTheSpot();
    ASSERT_EQ(Stay()->Counter(), 1);
    Stay()->SetIsActive(false);
    // 40 frames would bring two more counts if the component were still active, since each takes
    // about 20.
    WiggleFrames(40);
    EXPECT_EQ(Stay()->Counter(), 1);
    EXPECT_EQ(Count("ev_rub"), 1u);
    Up(m_finger);
}
