/*
 * Taps an object that cycles through a list of events and checks the event, the sound and the
 * saved index after each tap. A tap first moves the index on, wrapping at the end, and then sends
 * the entry it lands on, so a fresh cycle of three sends its second entry first. TapScene builds
 * the object, TapIt plays one tap in two frames and Heard reads the events back from the journal.
 * The save tests use scene files instead, and leave and re-enter a scene or start from a prepared
 * save file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdTappable.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdTappable;
using Scour::Testing::OnScreen;

namespace {

constexpr float kDt = 0.125f;
const char* kSounds[] = {"pop", "splash", "twinkle"};

// A tap object at the centre with three tap events, each with its sound, and the extra fields given.
std::string TapScene(const std::string& extraFields) {
    // Entry i pairs event i with sound i, which lets the tests look up the sound they expect by
    // the index. The extra fields go right after the closing bracket of the list, so they must be
    // empty or begin with a comma.
    std::string entries;
    const char* events[] = {"ev_tap_off", "ev_tap_drip", "ev_tap_run"};
    for (int i = 0; i < 3; ++i) {
        entries += std::string(i > 0 ? "," : "") + R"({"m_eventId": ")" + events[i] +
                   R"(", "m_sfxs": [{"m_sfxName": ")" + kSounds[i] + R"("}]})";
    }
    return Scour::Testing::DragScene(std::string(R"({"name": "Tap", "rect": {"size": [120, 120]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdTappable", "m_tapData": [)") +
                                     entries + "]" + extraFields + "}]}, " + Scour::Testing::kEar);
}

class TapCycleTest : public Scour::Testing::DragFixture {
protected:
    TapCycleTest() : DragFixture(kDt) {}

    void Load(const std::string& extraFields) { ASSERT_NO_FATAL_FAILURE(Start(TapScene(extraFields))); }
    PtdTappable* Tappable() { return Scour::Testing::ComponentOf<PtdTappable>(world, "Tap"); }
    // Down and up on the tap, one frame each; the tap arrives with the up.
    void TapIt() {
        Down(OnScreen({0, 0}));
        Up(OnScreen({0, 0}));
    }
    // The tap events heard so far, in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const std::string& line : journal.With("ev_tap_")) {
            // "ear got " is 8 characters long and the id ends at the next space: in "ear got
            // ev_tap_off ..." that space is at 18, so 10 characters are taken.
            out.push_back(line.substr(std::string("ear got ").size(), line.find(' ', 8) - 8));
        }
        return out;
    }
    // The engine is a node of the loaded scene, so this is meant for use after Load. It gives null
    // when the scene has no audio system.
    Audio::SfxManager* Sfx() {
        auto* audio = Core::VantryEngine::Instance()->GetSystem<Audio::AudioSystem>();
        return audio != nullptr ? audio->GetManager<Audio::SfxManager>() : nullptr;
    }
};

}  // namespace

TEST_F(TapCycleTest, EachTapSendsTheNextStateWithItsOwnSound) {
    Load("");
    ASSERT_NE(Sfx(), nullptr);
    for (const char* s : kSounds) {
        ASSERT_TRUE(Sfx()->HasClip(s)) << s;
    }
    // The index starts at 0 and moves before sending, so the first entry comes third, after the
    // wrap.
    const int expected[] = {1, 2, 0, 1};
    const char* events[] = {"ev_tap_off", "ev_tap_drip", "ev_tap_run"};
    std::vector<std::string> want;
    for (int idx : expected) {
        SCOPED_TRACE(idx);
        // 40 frames are 5 s. A sound still playing from an earlier round would make the check of
        // the single expected sound meaningless.
        world.Step(40, kDt);  // every earlier sound has ended
        for (const char* s : kSounds) {
            ASSERT_FALSE(Sfx()->IsSoundPlaying(s)) << s;
        }
        TapIt();
        want.push_back(events[idx]);
        EXPECT_EQ(Heard(), want);
        EXPECT_EQ(Tappable()->Index(), idx);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(Sfx()->IsSoundPlaying(kSounds[s]), s == idx) << kSounds[s];
        }
    }
}

TEST_F(TapCycleTest, StartOutsideTheCycleBeginsAtTheFirstEntry) {
    // 5 is well past the end, 3 is the first index past it and -3 is below zero. All of them end
    // up on the last entry, 2, so that the first tap wraps round to entry 0.
    for (const char* start : {"5", "3", "-3"}) {
        SCOPED_TRACE(start);
        // The journal outlives each load, so events of the previous start value have to be
        // cleared.
        journal.lines.clear();
        Load(std::string(R"(, "m_startIdx": )") + start);
        EXPECT_EQ(Tappable()->Index(), 2);
        TapIt();
        EXPECT_EQ(Heard(), std::vector<std::string>{"ev_tap_off"});
    }
}

TEST_F(TapCycleTest, EmptyCycleIgnoresTaps) {
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(Scour::Testing::DragScene(
                                        R"({"name": "Tap", "rect": {"size": [120, 120]}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdTappable", "m_startIdx": 4}]})"),
                                    &error))
        << error;
    world.Step(1, kDt);
    TapIt();
    // With no entries there is nothing to wrap around, so the start of 4 becomes 0 and the tap
    // leaves it there.
    EXPECT_EQ(Tappable()->Index(), 0);
    EXPECT_TRUE(world.Rt().GetLog().Contains("has no tap events", Platform::LogLevel::Info));
}

TEST_F(TapCycleTest, DeadTimeDropsTapsUntilItHasPassed) {
    Load(R"(, "m_hasNextTapDelay": true, "m_delayTapTime": 1.0)");
    TapIt();  // accepted; its frame already counts 0.125 s of the dead time
    EXPECT_FALSE(Tappable()->IsTappable());
    world.Step(3, kDt);
    TapIt();  // 0.5 s after the first: dropped
    // The dropped tap is not stored up and does not move the index, so the next accepted one sends
    // the entry right after this one.
    EXPECT_EQ(Heard(), std::vector<std::string>{"ev_tap_drip"});
    EXPECT_FALSE(Tappable()->IsTappable());
    // These two frames bring the time since the first tap to 1.0 s. The dropped tap did not start
    // the dead time again, or it would still be running at the end.
    world.Step(2, kDt);
    EXPECT_FALSE(Tappable()->IsTappable()) << "exactly 1 s: not yet passed";
    world.Step(1, kDt);
    EXPECT_TRUE(Tappable()->IsTappable());
    TapIt();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ev_tap_drip", "ev_tap_run"}));
}

TEST_F(TapCycleTest, InactiveTappableSendsNothing) {
    Load("");
    Tappable()->SetIsActive(false);
    TapIt();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Tappable()->Index(), 0);
}

TEST_F(TapCycleTest, PuzzleConditionIsSolvedExactlyAtItsIndex) {
    Load(R"(, "m_isPuzzleable": true, "m_puzzleableIdx": 2)");
    std::vector<bool> solved;
    for (int i = 0; i < 4; ++i) {
        TapIt();
        solved.push_back(Tappable()->HasSolved());
    }
    // Four taps visit 1, 2, 0 and 1. The condition holds only while the index is 2 and is lost
    // again with the next tap.
    EXPECT_EQ(solved, (std::vector<bool>{false, true, false, false}));
}

class TapSaveTest : public TapCycleTest {
protected:
    void SetUp() override {
        TapCycleTest::SetUp();
        // The base set-up comes first, and both scenes are listed before a test loads one or moves
        // between them.
        world.SetBuildList({"drag_taproom", "drag_hall"});
    }
    void Go(const char* scene) {
        Scour::Testing::DragGameController(world)->ToScene(scene);
        // The change of scene takes effect during a step, so the active name is checked only after
        // it.
        world.Step(1, kDt);
        ASSERT_EQ(world.Rt().Scenes().ActiveName(), scene);
    }
};

TEST_F(TapSaveTest, CycleSurvivesLeavingAndComingBack) {
    ASSERT_TRUE(world.LoadScene("drag_taproom"));
    world.Step(1, kDt);
    TapIt();
    TapIt();
    ASSERT_EQ(Tappable()->Index(), 2);
    Go("drag_hall");
    Go("drag_taproom");
    EXPECT_EQ(Tappable()->Index(), 2);
    // Removes the two taps made before leaving, so that what is heard afterwards comes from the
    // restored object alone.
    journal.lines.clear();
    TapIt();
    EXPECT_EQ(Heard(), std::vector<std::string>{"ev_tap_off"});

    // Read back from the file itself, not only from memory.
    std::ifstream in(world.DataFolder() / "ptddata.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"({"k":"tap_idx0","v":"2"})"), std::string::npos) << text;
}

// The persister reads the file once per run, so each damaged value gets a run of its own.
class TapDamagedSaveTest : public TapSaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TapDamagedSaveTest, SavedIndexOutsideTheCycleIsIgnored) {
    // Must be written before the scene loads. The stream is a temporary that closes at the end of
    // this statement, so the whole text is on disk by then.
    std::ofstream(world.DataFolder() / "ptddata.txt")
        << R"({"m_stopRateGame":false,"m_soundVolume":1,"m_bgmVolume":1,
      "m_sceneData":[{"m_sceneId":"taproom","m_saveables":[
        {"id":"Tap","kv":[{"k":"tap_idx0","v":")"
        << GetParam() << R"("}]}]}],
      "m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";
    ASSERT_TRUE(world.LoadScene("drag_taproom"));
    world.Step(1, kDt);
    // A bad saved index leaves the cycle at its normal start, 0. It is not moved to the last entry
    // as a bad start index is, so the first tap sends the second event.
    EXPECT_EQ(Tappable()->Index(), 0);
    TapIt();
    EXPECT_EQ(Heard(), std::vector<std::string>{"ev_tap_drip"});
    EXPECT_TRUE(world.Rt().GetLog().Contains("ignores saved index", Platform::LogLevel::Info));
}

// 3 is the nearest value past a cycle of three, 7 lies further out and -1 is just below the first
// index.
INSTANTIATE_TEST_SUITE_P(PastTheEndAndNegative, TapDamagedSaveTest, ::testing::Values("3", "7", "-1"));
