/*
 * Checks the rules of the piano on small scenes built as text: when each shown note falls, what a
 * wrong key costs, and which events mark the end of a demonstration, a tune and the game.
 * PianoScene writes the scene, the fixture loads it and taps the keys, and the tests search a
 * journal for the events received. A demonstration runs here only after a test sends
 * ev_play_sample, so its times count from that call. The last test loads a canvas with just the
 * screen controller and checks which screen shapes switch the scaler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/GameSceneTest.h"
#include "game/PianoGameController.h"
#include "game/PianoKey.h"
#include "platform/CanvasScaler.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Ostrel::Cleaning::PianoGameController;
using Ostrel::Cleaning::PianoKey;
using Platform::Node;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Seven keys (eight with `extraKey`), each one's sounds named piano_c..piano_b.
std::string PianoScene(bool extraKey = false) {
    // The sound list below has seven names, so the eighth key is the one without a sound.
    const int keys = extraKey ? 8 : 7;
    std::string keyNodes;
    std::string keyRefs;
    for (int i = 0; i < keys; ++i) {
        const std::string name = "Key" + std::to_string(i);
        // Keys are 120 wide and 130 apart, which leaves a gap of 10: key 0 sits at -450 and key 6
        // at 330. The text starts with a comma because the "Rest" child comes before it in the
        // list.
        keyNodes += R"(, {"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(-450 + i * 130) +
                    R"(, -200], "size": [120, 300]}, "image": {"color": "#FFFFFF", "hitTest": true},
          "behaviours": [{"type": "PianoKey"}]})";
        // The std::string around the separator is needed, as two plain character pointers cannot
        // be joined with +.
        keyRefs += std::string(i > 0 ? ", " : "") + "\"Scene/Main/Piano/" + name + "\"";
    }
    // The journal searches below expect the tune's index after the event name, as in
    // ev_tune_done1, but ev_finish without one.
    return Scour::Testing::GameScene(
        R"({"name": "Piano", "behaviours": [{"type": "PtdObject"}, {"type": "PianoGameController",
         "m_onPlaySample": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_play_sample"},
         "m_onPlaySampleDone": {"m_senderId": "piano", "m_eventId": "ev_sample_done"},
         "m_onPlayWrong": {"m_senderId": "piano", "m_eventId": "ev_wrong"},
         "m_onDone": {"m_senderId": "piano", "m_eventId": "ev_tune_done"},
         "m_onFinish": {"m_senderId": "piano", "m_eventId": "ev_finish"},
         "m_sfxName": ["piano_c", "piano_d", "piano_e", "piano_f", "piano_g", "piano_a", "piano_b"],
         "m_keys": [)" +
            keyRefs + R"(]}], "children": [{"name": "Rest"})" + keyNodes + "]}",
        "piano");
}

class PianoTest : public Scour::Testing::GameSceneTest {
protected:
    void Load(bool extraKey = false) {
        // Loading comes first, since the controller is looked up in the scene just loaded.
        LoadScene(PianoScene(extraKey), 9);
        piano = Find("Scene/Main/Piano")->GetBehaviour<PianoGameController>();
    }
    PianoKey& Key(int i) {
        return *Find("Scene/Main/Piano/Key" + std::to_string(i))->GetBehaviour<PianoKey>();
    }
    void Play(const std::vector<int>& keys) {
        for (int k : keys) {
            world.Tap(Key(k).GetNode().Rect().WorldPosition());
        }
    }

    PianoGameController* piano = nullptr;
};

}  // namespace

TEST_F(PianoTest, TheFirstTuneIsShownKeyByKeyAndEndsASecondAfterItsLastNote) {
    Load();
    Send("ev_play_sample");
    struct Press {
        int key;
        float at;
    };
    std::vector<Press> presses;
    std::vector<int> counts(7, 0);
    float doneAt = -1.0f;
    // Runs to 4 s, well past the expected end at 2.80 s, so a second end event would be noticed as
    // well.
    for (int frame = 1; frame <= 64 * 4; ++frame) {
        world.Step(1, kDt);
        for (int k = 0; k < 7; ++k) {
            // A press is seen as a change in the key's counter, which also catches key 4 sounding
            // a second time.
            if (Key(k).PressCount() != counts[static_cast<size_t>(k)]) {
                counts[static_cast<size_t>(k)] = Key(k).PressCount();
                presses.push_back({k, frame * kDt});
            }
        }
        // The negative start value marks "not yet", so only the first frame with the event is
        // kept.
        if (doneAt < 0 && !journal.With("got ev_sample_done0 ").empty()) {
            doneAt = frame * kDt;
        }
    }
    // Notes come 0.45 s apart, the first one 0.45 s after the request. The end follows 1 s after
    // the last note: 1.80 + 1.00 = 2.80.
    const std::vector<Press> expected = {{4, 0.45f}, {5, 0.90f}, {4, 1.35f}, {3, 1.80f}};
    ASSERT_EQ(presses.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(presses[i].key, expected[i].key);
        EXPECT_NEAR(presses[i].at, expected[i].at, 2 * kDt) << "note " << i;
    }
    EXPECT_NEAR(doneAt, 2.80f, 2 * kDt);
    EXPECT_EQ(Key(3).ReleaseCount(), 1) << "the last key is let go when the demonstration ends";
    EXPECT_EQ(journal.With("got ev_sample_done0 ").size(), 1u);
    EXPECT_FALSE(piano->IsDemonstrating());
}

TEST_F(PianoTest, AWrongKeySoundsAndStartsTheTuneOver) {
    Load();
    // The tune is 4, 5, 4, 3, so only the fourth press is wrong.
    Play({4, 5, 4, 5});
    EXPECT_EQ(Key(5).PressCount(), 2) << "every key sounds, right or wrong";
    EXPECT_FALSE(Key(5).LastPressCorrect());
    EXPECT_EQ(journal.With("got ev_wrong0 ").size(), 1u);
    EXPECT_EQ(piano->UserInputCounter(), 0);
    // All four notes are needed again, which shows that the three right ones before the mistake no
    // longer count.
    Play({4, 5, 4, 3});
    EXPECT_EQ(journal.With("got ev_tune_done0 ").size(), 1u);
    EXPECT_EQ(piano->CurrentTune(), 1);
}

TEST_F(PianoTest, ThreeTunesFinishTheGameAndLaterPressesReadNoTune) {
    Load();
    Play({4, 5, 4, 3});
    Play({2, 1, 2, 1, 0});
    Play({0, 6, 5, 6, 5});
    EXPECT_EQ(journal.With("got ev_tune_done0 ").size(), 1u);
    EXPECT_EQ(journal.With("got ev_tune_done1 ").size(), 1u);
    EXPECT_EQ(journal.With("got ev_tune_done2 ").size(), 1u);
    ASSERT_EQ(journal.With("got ev_finish ").size(), 1u);
    // The last tune must be reported before the game is.
    EXPECT_GT(journal.IndexOf(journal.With("got ev_finish ")[0]),
              journal.IndexOf(journal.With("got ev_tune_done2 ")[0]));

    const int before = Key(0).PressCount();
    Play({0, 1});
    Send("ev_play_sample");
    // A demonstration would play its first note after 0.45 s, so 3 s of silence show that the
    // request was ignored.
    world.Step(64 * 3, kDt);
    EXPECT_EQ(Key(0).PressCount(), before + 1) << "keys still sound";
    EXPECT_EQ(journal.With("got ev_finish ").size(), 1u);
    EXPECT_TRUE(journal.With("got ev_wrong").empty());
    EXPECT_FALSE(piano->IsDemonstrating());
}

TEST_F(PianoTest, ACorrectNoteDuringTheDemonstrationCounts) {
    Load();
    Send("ev_play_sample");
    // 10 frames are about 0.16 s, before the first shown note at 0.45 s, so the counter can only
    // come from the player's press.
    world.Step(10, kDt);
    Play({4});
    EXPECT_EQ(piano->UserInputCounter(), 1);
}

TEST_F(PianoTest, ARequestDuringADemonstrationStartsItOverAndEndsItOnce) {
    Load();
    Send("ev_play_sample");
    // 2.0 s lies between the last note at 1.80 s and the end at 2.80 s. Left running, the old
    // timer would fire 0.8 s into the second showing and give a second end event.
    world.Step(static_cast<int>(2.0f / kDt), kDt);  // the last note is down, the end timer runs
    Send("ev_play_sample");
    world.Step(static_cast<int>(4.0f / kDt), kDt);
    EXPECT_EQ(journal.With("got ev_sample_done0 ").size(), 1u) << "the first end timer is dropped";
    // Key 4 occurs twice in the tune and the tune is shown twice.
    EXPECT_EQ(Key(4).PressCount(), 4);
}

TEST_F(PianoTest, ATunePlayedAlongWithItsDemonstrationEndsItAndTheNextIsNotShownUnasked) {
    // Once with the notes still to come, once while the last key is held before the end.
    for (const float playAt : {0.1f, 2.0f}) {
        SCOPED_TRACE(playAt);
        Load();
        Send("ev_play_sample");
        // The cast drops the fraction: 0.1 s becomes 6 frames, before the first note, and 2.0 s
        // becomes 128, after the last.
        world.Step(static_cast<int>(playAt / kDt), kDt);
        Play({4, 5, 4, 3});
        ASSERT_EQ(piano->CurrentTune(), 1);
        EXPECT_FALSE(piano->IsDemonstrating());
        // Key 2 opens the second tune, so a demonstration starting unasked would raise this count.
        const int tune1Key = Key(2).PressCount();
        world.Step(static_cast<int>(4.0f / kDt), kDt);
        EXPECT_EQ(Key(2).PressCount(), tune1Key) << "no note of the next tune is played by itself";
        // Searched without an index, so an end event for either tune would be found.
        EXPECT_TRUE(journal.With("got ev_sample_done").empty()) << "no tune is announced as shown";
        Send("ev_play_sample");
        // One second covers the notes at 0.45 s and 0.90 s, keys 2 and 1, but not key 2 again at
        // 1.35 s, hence a rise of exactly one.
        world.Step(static_cast<int>(1.0f / kDt), kDt);
        EXPECT_EQ(Key(2).PressCount(), tune1Key + 1)
            << "asked for, the next tune is shown from its first note";
    }
}

TEST_F(PianoTest, KeysWithoutASoundOrOutsideThePianoAreIgnored) {
    Platform::LogSink sink(false);
    Load(true);
    EXPECT_EQ(Key(7).SfxName(), "");
    Play({7});
    EXPECT_EQ(Key(7).PressCount(), 1);
    // One index above and one below the keys 0 to 7; both calls must return without touching a
    // key.
    piano->OnPress(42);
    piano->OnRelease(-1);
    EXPECT_TRUE(sink.Contains("piano has no key 42", Platform::LogLevel::Info));
}

namespace {

struct ShapeCase {
    Platform::Vector2 screen;
    // Whether the screen controller is expected to change the scaler's match mode on this screen.
    bool switched;
};

class PianoScreenTest : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(PianoScreenTest, UnusualScreensSwitchTheScaler) {
    HeadlessWorld world(GetParam().screen);
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    std::string error;
    // The scaler starts with matchMode 0 and the starter names the node that holds the screen
    // controller, so a different mode after loading is the controller's doing.
    ASSERT_TRUE(world.LoadSceneText(R"({"nodes": [{"name": "Engine", "prefab": "Engine"}, {"name": "Canvas",
      "scaler": {"referenceResolution": [1280, 800], "matchMode": 0}, "mask": {"enabled": false},
      "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Fit"]}],
      "children": [{"name": "Fit", "behaviours": [{"type": "PianoGameScreenController", "m_mainCanvasScaler": "Canvas",
        "m_screenModeIphoneX": 2, "m_mainMask": "Canvas"}]}]}]})",
                                    &error, 9))
        << error;
    Node* canvas = world.GetStage().Find("Canvas");
    EXPECT_EQ(canvas->GetScaler()->MatchMode(), GetParam().switched
                                                    ? Platform::ScreenMatchMode::Shrink
                                                    : Platform::ScreenMatchMode::MatchWidthOrHeight);
}

// What counts is long side to short side, whichever way the screen is held: 2340/1080 is about
// 2.17 and 2048/1536 about 1.33, and both switch, while 1920/1080 at 1.78 and 1280/800 at 1.6 keep
// the mode.
INSTANTIATE_TEST_SUITE_P(Shapes, PianoScreenTest,
                         ::testing::Values(ShapeCase{{1080, 2340}, true}, ShapeCase{{2340, 1080}, true},
                                           ShapeCase{{1536, 2048}, true}, ShapeCase{{2048, 1536}, true},
                                           ShapeCase{{1080, 1920}, false}, ShapeCase{{1920, 1080}, false},
                                           ShapeCase{{1280, 800}, false}));
