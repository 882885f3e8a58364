/*
 * Checks tools that are dragged over spots to rub them clean. A movement that touches a spot
 * counts one rub and starts the spot's reaction tween, and no further rub counts until that
 * reaction is over; after its last reaction a spot reports itself clean, and a tool is finished
 * and goes home once all its spots are clean. The fixture keeps one simulated finger, so a gesture
 * runs from PickUpAndCarry() through MoveBy() or Jiggle() to Release(). Other tests cover saved
 * counts, reactions stopped or started from outside, and spots or tools freed midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Node.h"
#include "pretend/KVData.h"
#include "pretend/PtdObject.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenBehaviours.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdDragCounter;
using Pretend::PtdDragCounterReceiver;
using Pretend::PtdObject;
using Scour::Testing::OnScreen;

namespace {

// Exact in binary, so frame counts can be predicted: a 0.5 s reaction is 32 steps and a 0.25 s
// return is 16.
constexpr float kDt = 1.0f / 64.0f;

// A spot with a reaction tween of half a second (unless `tween` says otherwise) at anchored (x, 0).
std::string Spot(const std::string& name, int x, int rubs, const std::string& tween = "rub") {
    // The spot's name also goes into its event, so "SpotA" announces "ev_clean_SpotA" and the
    // journal can tell the spots apart. `rubs` becomes the count at which the spot is done.
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [100, 100]}, "image": {"hitTest": false},
     "behaviours": [{"type": "PtdObject"},
       {"type": "PtdDragCounterReceiver", "m_maxCounter": )" +
           std::to_string(rubs) + R"(, "m_evExceedCounter": {"m_senderId": ")" + name +
           R"(", "m_eventId": "ev_clean_)" + name + R"("}},
       {"type": "TweenScale", "m_tweenData": {"m_id": ")" +
           tween +
           R"("}, "m_type": 2, "m_scaleData": [{"m_scale": [1.2, 1.2], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]}]})";
}

// The sponge rubs spots A and B (with 0.5 s reactions); the cloth rubs C, whose object has no tween of the
// cloth's id; the brush is switched off.
std::string Objects() {
    // The sponge asks for "RUB" while the tween's id is "rub", so its tests also rely on ids
    // matching whatever their case. SpotC lies exactly where SpotA does, which shows that a tool
    // rubs its own targets and not whatever is beneath it.
    return Spot("SpotA", 0, 3) + "," + Spot("SpotB", 120, 3) + "," + Spot("SpotC", 0, 2, "other") + R"(,
  {"name": "Sponge", "rect": {"pos": [-400, -200], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragCounter", "m_snapBackDuration": 0.25,
     "m_targets": ["Scene/Main/SpotA", "Scene/Main/SpotB"], "m_tweenCount": "RUB",
     "m_sfxs": [{"m_sfxName": "scrub"}],
     "m_onAllCounterDoneEv": {"m_senderId": "sponge", "m_eventId": "ev_all_clean"}}]},
  {"name": "Cloth", "rect": {"pos": [400, -200], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragCounter", "m_snapBackDuration": 0.25,
     "m_targets": ["Scene/Main/SpotC"], "m_tweenCount": "rub",
     "m_onAllCounterDoneEv": {"m_eventId": "ev_cloth_done"}}]},
  {"name": "Brush", "rect": {"pos": [0, -300], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragCounter", "m_isInactive": true,
     "m_targets": ["Scene/Main/SpotA"], "m_tweenCount": "rub"}]},)" +
           Scour::Testing::kEar;
}

class DragCounterTest : public Scour::Testing::DragFixture {
protected:
    DragCounterTest() : DragFixture(kDt) {}
    void SetUp() override {
        // Has to come before the scene is loaded, because the spots contain a TweenScale behaviour
        // that the registry must know by then.
        Tween::RegisterTweenBehaviours(world.Rt().Registry());
        ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(Objects())));
        ASSERT_NE(Spot("SpotA"), nullptr);
        ASSERT_NE(Tool("Sponge"), nullptr);
    }

    // Within the fixture this hides the free Spot() that builds JSON. Objects() stands outside the
    // class and so still reaches the free one.
    PtdDragCounterReceiver* Spot(const char* id) {
        return Scour::Testing::ComponentOf<PtdDragCounterReceiver>(world, id);
    }
    PtdDragCounter* Tool(const char* id) { return Scour::Testing::ComponentOf<PtdDragCounter>(world, id); }
    // The same room with every object kept in the save file.
    static std::string SaveableScene() {
        std::string saveable = Scour::Testing::DragScene(Objects());
        for (size_t at = 0; (at = saveable.find(R"({"type": "PtdObject"})", at)) != std::string::npos;) {
            // 21 is the length of the text searched for. The search resumes at the same position,
            // but the new text has a comma where the pattern has a closing brace, so it does not
            // match again and the loop moves on.
            saveable.replace(at, 21, R"({"type": "PtdObject", "m_isSaveable": true})");
        }
        return saveable;
    }

    // Picks the tool at `from` up and carries it so that its centre lands on anchored `to`; the finger stays
    // down.
    void PickUpAndCarry(Vector2 from, Vector2 to) {
        // Kept in screen space and carried through the whole gesture, because later moves are
        // relative and Release() needs the last point.
        m_finger = OnScreen(from);
        Down(m_finger);
        m_finger += Vector2(10, 0);  // begins the drag; inside the dead zone, so it moves nothing
        Move(m_finger);
        MoveBy(OnScreen(to) - m_finger);  // the pressed point comes along under the finger
    }
    void MoveBy(Vector2 by) {
        // Updates the stored point before sending it, so m_finger is where the finger was last
        // reported.
        m_finger += by;
        Move(m_finger);
    }
    // A small movement that keeps the tool where it is, give or take three units.
    void Jiggle() { MoveBy({(m_jiggle = -m_jiggle), 0}); }
    void Release() { Up(m_finger); }
    // Counts sources that are playing this very clip; several sources may play it at once, so two
    // overlapping sounds give 2.
    int PlayingCount(const std::string& clip) {
        auto* sfx =
            Core::VantryEngine::Instance()->GetSystem<Audio::AudioSystem>()->GetManager<Audio::SfxManager>();
        int n = 0;
        for (const Audio::CSound* s : sfx->m_sources) {
            n += s->IsPlaying() && s->GetAudioName() == clip ? 1 : 0;
        }
        return n;
    }

    Vector2 m_finger;
    // The sign flips before use, so a fresh fixture moves -3 first and then +3, back to where it
    // began. It is not reset by a new pick-up, so a later gesture may begin in either direction.
    float m_jiggle = 3.0f;
};

}  // namespace

TEST_F(DragCounterTest, ToolHeldOnASpotCountsOneRubPerReactionAndTheSpotIsDoneWhenTheThirdEnds) {
    PickUpAndCarry({-400, -200}, {0, 0});
    EXPECT_EQ(Spot("SpotA")->Counter(), 1);
    EXPECT_EQ(Spot("SpotB")->Counter(), 0) << "120 units away: its edge is 10 units past the tool's";
    std::vector<int> countedAtFrame;
    int eventFrame = -1;
    // The run goes on past the expected end at frame 101, so a fourth rub on the finished spot
    // would show up in the list of counted frames.
    for (int frame = 1; frame <= 120; ++frame) {
        const int before = Spot("SpotA")->Counter();
        Jiggle();
        if (Spot("SpotA")->Counter() != before) {
            countedAtFrame.push_back(frame);
        }
        // Keeps the first frame in which the event is in the journal; the event stays there, so
        // without the check on eventFrame later frames would overwrite it.
        if (eventFrame < 0 && !journal.With("ev_clean_SpotA").empty()) {
            eventFrame = frame;
        }
    }
    // A 0.5 s reaction reaches its end in 32 updates of 1/64 s and reports it in the 33rd, after that
    // frame's movement: the next rub counts in the frame after.
    EXPECT_EQ(countedAtFrame, (std::vector<int>{34, 68}));
    // The pick-up makes the first rub before frame 1. The second counts at 34 and the third at 34
    // + 34 = 68, whose reaction reports 33 frames later: 68 + 33 = 101.
    EXPECT_EQ(eventFrame, 101) << "when the third reaction has finished, not when the third rub starts";
    EXPECT_EQ(journal.With("ev_clean_SpotA"), std::vector<std::string>{"ear got ev_clean_SpotA Global"});
    EXPECT_EQ(Spot("SpotA")->Counter(), 3);
    EXPECT_FALSE(Spot("SpotA")->IsActive());
    EXPECT_FALSE(Tool("Sponge")->IsDone()) << "spot B is still dirty";
    EXPECT_EQ(Tool("Sponge")->CounterDone(), 1);
    EXPECT_TRUE(journal.With("ev_all_clean").empty());

    Release();
    EXPECT_TRUE(Tool("Sponge")->IsReturning());
    // The return lasts 0.25 s, or 16 steps, so 20 are enough to bring the tool home.
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Sponge"), Vector2(-400, -200));
}

TEST_F(DragCounterTest, OneMovementOverTwoSpotsScrubsOnceAndTheLastReactionFinishesTheTool) {
    // At 60 the tool spans [10, 110] and so overlaps both A [-50, 50] and B [70, 170]. A jiggle of
    // 3 units leaves both overlaps in place.
    PickUpAndCarry({-400, -200}, {60, 0});
    EXPECT_EQ(Spot("SpotA")->Counter(), 1);
    EXPECT_EQ(Spot("SpotB")->Counter(), 1);
    EXPECT_EQ(PlayingCount("scrub"), 1) << "one sound for one movement, however many spots it counted";
    for (int frame = 0; frame < 200 && journal.With("ev_all_clean").empty(); ++frame) {
        Jiggle();
    }
    EXPECT_EQ(Spot("SpotA")->Counter(), 3);
    EXPECT_EQ(Spot("SpotB")->Counter(), 3);
    EXPECT_EQ(journal.With("ev_all_clean"), std::vector<std::string>{"ear got ev_all_clean Global"});
    const std::vector<std::string> order = {"ear got ev_clean_SpotA Global", "ear got ev_clean_SpotB Global",
                                            "ear got ev_all_clean Global"};
    // The two spots may report in either order; what matters is that the tool's event comes after
    // both.
    EXPECT_LT(journal.IndexOf(order[0]), journal.IndexOf(order[2]));
    EXPECT_LT(journal.IndexOf(order[1]), journal.IndexOf(order[2]));
    EXPECT_TRUE(Tool("Sponge")->IsDone());
    EXPECT_FALSE(Tool("Sponge")->IsActive());

    // The drag in which the tool finished ends there: it goes home while the finger is still down, and the
    // finger moves it no more.
    EXPECT_FALSE(Tool("Sponge")->IsDragging());
    EXPECT_TRUE(Tool("Sponge")->IsReturning());
    const int ends = static_cast<int>(journal.With("ev_all_clean").size());
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Sponge"), Vector2(-400, -200));
    // The finger is still down, so this movement would drag the tool away again if the finished
    // drag had not been cut off.
    MoveBy({200, 100});
    EXPECT_EQ(Pos("Sponge"), Vector2(-400, -200));
    Release();
    // Gives the release time to do harm: it must neither start another return nor announce the end
    // a second time.
    world.Step(40, kDt);
    EXPECT_EQ(Pos("Sponge"), Vector2(-400, -200)) << "home, out of the way of what it was rubbing";
    EXPECT_FALSE(Tool("Sponge")->IsReturning());
    EXPECT_FALSE(Obj("Sponge")->IsInAction()) << "not left busy";
    EXPECT_EQ(journal.With("ev_all_clean").size(), static_cast<size_t>(ends));
    EXPECT_EQ(journal.With("ev_all_clean").size(), 1u);
}

TEST_F(DragCounterTest, OnlyARealDragOverASpotCounts) {
    // Beside: the tool's edge one unit short of the spot's.
    PickUpAndCarry({-400, -200}, {-101, 0});
    // The first jiggle goes to -104 and the second back to -101, so the gap is never closed. This
    // depends on m_jiggle starting positive: with the other sign the tool would reach -98 and
    // count a rub.
    Jiggle();
    Jiggle();
    EXPECT_EQ(Spot("SpotA")->Counter(), 0);
    EXPECT_EQ(PlayingCount("scrub"), 0);
    // Touching edges count.
    MoveBy({1, 0});
    // At -100 the tool's right edge is at -50, exactly the left edge of the spot.
    EXPECT_EQ(Spot("SpotA")->Counter(), 1);
    Release();

    // A gesture while the tool is on its way back picks nothing up and rubs nothing.
    world.Step(2, kDt);
    // Two steps are well short of the 16 that the return takes, so the tool is caught on its way.
    ASSERT_TRUE(Tool("Sponge")->IsReturning());
    // The press aims at the tool's present position, not its home, so that it fails because of the
    // return and not because it missed.
    PickUpAndCarry(Pos("Sponge"), {120, 0});
    EXPECT_FALSE(Tool("Sponge")->IsDragging());
    Jiggle();
    EXPECT_EQ(Spot("SpotB")->Counter(), 0);
    Release();
    world.Step(40, kDt);

    // A switched-off tool does not move or rub.
    PickUpAndCarry({0, -300}, {0, 0});
    Jiggle();
    EXPECT_EQ(Pos("Brush"), Vector2(0, -300));
    // Still the one rub made by the sponge; the brush has SpotA among its targets too, but adds
    // nothing.
    EXPECT_EQ(Spot("SpotA")->Counter(), 1);
    Release();
}

TEST_F(DragCounterTest, SpotWithoutTheReactionTweenCountsEveryRubAndFinishes) {
    PickUpAndCarry({400, -200}, {0, 0});
    EXPECT_EQ(Spot("SpotC")->Counter(), 1);
    EXPECT_FALSE(Spot("SpotC")->IsPlaying()) << "nothing will call back, so the rub is over at once";
    // With no reaction to wait for, the very next movement counts. That is SpotC's second and last
    // rub, so the spot and the cloth both finish within it.
    Jiggle();
    EXPECT_EQ(Spot("SpotC")->Counter(), 2);
    EXPECT_EQ(journal.With("ev_clean_SpotC").size(), 1u);
    EXPECT_EQ(journal.With("ev_cloth_done").size(), 1u);
    EXPECT_TRUE(Tool("Cloth")->IsDone());
    EXPECT_EQ(Spot("SpotA")->Counter(), 0) << "spot A belongs to other tools";
    Release();
}

TEST_F(DragCounterTest, ReactionStoppedFromOutsideDoesNotLeaveTheSpotUncountable) {
    PickUpAndCarry({-400, -200}, {0, 0});
    ASSERT_EQ(Spot("SpotA")->Counter(), 1);
    Obj("SpotA")->Tweener().Stop();  // drops the group without its callback
    // The callback will not come, so the spot has to notice that the tween is no longer running;
    // if it waited for the callback, it could not be rubbed again.
    Jiggle();
    EXPECT_EQ(Spot("SpotA")->Counter(), 2);
    EXPECT_TRUE(Spot("SpotA")->IsPlaying());

    // A reaction started by someone else is waited for; the rub after it counts.
    Obj("SpotA")->Tweener().Stop();
    // Starts the same tween without a rub. The counter must stay at 2 while it plays, although the
    // tool is moving over the spot.
    ASSERT_TRUE(Obj("SpotA")->Tweener().PlayExistingTween("rub"));
    Jiggle();
    EXPECT_EQ(Spot("SpotA")->Counter(), 2);
    // 40 frames outlast the 0.5 s reaction, after which one rub counts. That third rub is the
    // spot's last, so the frames left over add none.
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
    }
    EXPECT_EQ(Spot("SpotA")->Counter(), 3);
    Release();
}

TEST_F(DragCounterTest, RubsAreKeptWithTheSaveAndASpotSavedCleanStaysCleanWithoutAWord) {
    const std::string saveable = SaveableScene();
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(1, kDt);
    // Spot B rubbed clean and spot A twice.
    PickUpAndCarry({-400, -200}, {160, 0});
    // At 160 the tool spans [110, 210], which touches B but stays clear of A, so A's count is
    // still 0 when B is done.
    for (int frame = 0; frame < 200 && !Spot("SpotB")->IsDone(); ++frame) {
        Jiggle();
    }
    MoveBy({-160, 0});
    // Waits for the second reaction to end as well. The end is reported after the frame's
    // movement, so the loop stops before a third rub can count, and the save holds no reaction in
    // progress.
    for (int frame = 0; frame < 200 && (Spot("SpotA")->Counter() < 2 || Spot("SpotA")->IsPlaying());
         ++frame) {
        Jiggle();
    }
    ASSERT_TRUE(Spot("SpotB")->IsDone());
    ASSERT_EQ(Spot("SpotA")->Counter(), 2);
    Release();
    world.Step(30, kDt);
    Scour::Testing::DragGameController(world)->Save();
    // Cleared so that the check for silence after loading does not find the events of the first
    // visit.
    journal.lines.clear();

    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(1, kDt);
    EXPECT_EQ(Spot("SpotA")->Counter(), 2);
    EXPECT_TRUE(Spot("SpotA")->IsActive());
    EXPECT_EQ(Spot("SpotB")->Counter(), 3);
    EXPECT_FALSE(Spot("SpotB")->IsActive()) << "clean when the child comes back";
    // A spot that comes back clean has to be counted by the tool again, or the sponge would wait
    // forever for a report that is not repeated.
    EXPECT_EQ(Tool("Sponge")->CounterDone(), 1);
    EXPECT_FALSE(Tool("Sponge")->IsDone());
    EXPECT_TRUE(journal.With("ev_clean_").empty()) << "coming back cleans nothing again";

    // One more rub finishes spot A, and with it the sponge, once.
    PickUpAndCarry({-400, -200}, {-40, 0});
    for (int frame = 0; frame < 200 && !Tool("Sponge")->IsDone(); ++frame) {
        Jiggle();
    }
    // Two saved rubs and one new one. At -40 the tool spans [-90, 10], so it overlaps A and is
    // nowhere near B.
    EXPECT_EQ(Spot("SpotA")->Counter(), 3);
    EXPECT_EQ(journal.With("ev_all_clean").size(), 1u);
    EXPECT_EQ(Spot("SpotB")->Counter(), 3) << "a clean spot is not rubbed past its last rub";
}

TEST_F(DragCounterTest, AFinishedToolSavedAwayFromItsPlaceIsBackInItWhenTheRoomOpens) {
    const std::string saveable = SaveableScene();
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(1, kDt);
    PickUpAndCarry({400, -200}, {0, 0});
    Jiggle();
    ASSERT_TRUE(Tool("Cloth")->IsDone());
    Release();
    world.Step(30, kDt);
    EXPECT_EQ(Pos("Cloth"), Vector2(400, -200));
    // As a save from a build that left finished tools where their last rub was.
    Obj("Cloth")->RootTransform().SetAnchoredPosition({0, 0});
    Scour::Testing::DragGameController(world)->Save();
    journal.lines.clear();

    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(2, kDt);
    EXPECT_TRUE(Tool("Cloth")->IsDone());
    // The scene's place wins over the saved (0, 0). A finished tool can no longer be dragged, so
    // it could not be cleared off the spot by hand.
    EXPECT_EQ(Pos("Cloth"), Vector2(400, -200));
    EXPECT_FALSE(Obj("Cloth")->IsInAction());
    EXPECT_TRUE(journal.With("ev_cloth_done").empty()) << "nothing announced again";
}

TEST_F(DragCounterTest, ASavedCountOutOfRangeIsHeldToTheSpotsRubs) {
    const std::string saveable = SaveableScene();
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(1, kDt);
    // The count is stored per component, under a fixed prefix followed by the component's id, so a
    // change to either would lose saved rubs.
    const std::string key = std::string("drag_count") + Spot("SpotA")->ComponentId();
    // Planted in the object's data without touching the live counter: 99 lies above SpotA's 3 rubs
    // and -5 below zero, to be brought to 3 and 0 on loading.
    Obj("SpotA")->ObjectData().InsertPair(Pretend::KVData(key, 99));
    Obj("SpotC")->ObjectData().InsertPair(
        Pretend::KVData(std::string("drag_count") + Spot("SpotC")->ComponentId(), -5));
    Scour::Testing::DragGameController(world)->Save();
    ASSERT_TRUE(world.LoadSceneText(saveable, &error)) << error;
    world.Step(1, kDt);
    EXPECT_EQ(Spot("SpotA")->Counter(), 3);
    // A count held to the maximum means done, so the spot comes back inactive, just as if it had
    // been rubbed clean.
    EXPECT_FALSE(Spot("SpotA")->IsActive());
    EXPECT_EQ(Spot("SpotC")->Counter(), 0);
    EXPECT_TRUE(Spot("SpotC")->IsActive());
}

TEST_F(DragCounterTest, ASpotWhoseNodeGoesDropsOutAndTheToolFinishesWithTheSpotsLeft) {
    struct Case {
        const char* why;
        const char* cleanedBefore;  // rubbed clean before the other spot goes, or none
        const char* freed;
        const char* cleanedAfter;  // rubbed clean after, or none
    };
    // The second case guards the arithmetic: if the freed clean spot stayed in the tool's count of
    // finished spots, one finished out of one left would end the tool with SpotB still dirty.
    const Case cases[] = {
        {"an untouched spot goes, then the other is cleaned", nullptr, "SpotB", "SpotA"},
        {"a clean spot goes: the other still has to be cleaned", "SpotA", "SpotA", "SpotB"},
        {"the spot left undone goes: the tool is finished", "SpotA", "SpotB", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        // Each case starts from a fresh room without saving, and the journal is emptied below, so
        // the count of one final event holds per case.
        ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(Objects()), &error)) << error;
        world.Step(1, kDt);
        journal.lines.clear();
        auto rubClean = [&](const char* spot) {
            PickUpAndCarry(Pos("Sponge"), Pos(spot));
            for (int frame = 0; frame < 200 && !Spot(spot)->IsDone(); ++frame) {
                Jiggle();
            }
            // A fatal failure here leaves only the lambda, not the test.
            ASSERT_TRUE(Spot(spot)->IsDone());
            Release();
            // 30 steps exceed the 16 of the return, so the next pick-up finds the sponge at rest
            // in its place.
            world.Step(30, kDt);
        };
        if (c.cleanedBefore != nullptr) {
            rubClean(c.cleanedBefore);
        }
        // Taken before the spot is freed. The sponge's own node stays, so the pointer remains good
        // for the rest of the case.
        PtdDragCounter* sponge = Tool("Sponge");
        world.GetStage().Free(&Obj(c.freed)->GetNode());
        world.Step(2, kDt);
        // In the third case no rub is left to trigger the end, so the loss of the last dirty spot
        // has to finish the tool by itself.
        EXPECT_EQ(sponge->IsDone(), c.cleanedAfter == nullptr);
        if (c.cleanedAfter != nullptr) {
            rubClean(c.cleanedAfter);
        }
        EXPECT_TRUE(sponge->IsDone());
        EXPECT_EQ(journal.With("ev_all_clean").size(), 1u);
        world.Step(30, kDt);
        EXPECT_EQ(Pos("Sponge"), Vector2(-400, -200));
    }
}

TEST_F(DragCounterTest, AToolWhoseNodeGoesWhileItsLastRubPlaysLeavesTheSpotToFinishAlone) {
    PickUpAndCarry({-400, -200}, {0, 0});
    for (int frame = 0; frame < 200 && Spot("SpotA")->Counter() < 3; ++frame) {
        Jiggle();
    }
    ASSERT_EQ(Spot("SpotA")->Counter(), 3);
    // The tool must go while the reaction is still running; otherwise the spot would already be
    // done and nothing would be left to finish alone.
    ASSERT_TRUE(Spot("SpotA")->IsPlaying());
    // The finger is still down and the reaction has yet to report, so both the drag and the spot's
    // completion must cope without the tool.
    world.GetStage().Free(&Obj("Sponge")->GetNode());
    // 40 steps are more than the 33 in which a reaction ends and reports.
    world.Step(40, kDt);
    EXPECT_TRUE(Spot("SpotA")->IsDone());
    EXPECT_FALSE(Spot("SpotA")->IsActive());
    EXPECT_EQ(journal.With("ev_clean_SpotA").size(), 1u);
    EXPECT_TRUE(journal.With("ev_all_clean").empty());
    Release();
}
