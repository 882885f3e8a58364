/*
 * Scene objects that answer events with tweens and sounds are loaded into a headless world, and
 * the events they send back are counted. A test loads the scene, broadcasts an event by id, steps
 * updates of an eighth of a second and then looks at the tweens, the sounds and a journal in which
 * an ear object notes what it hears. Bell covers the visual reaction, Lamp the audio-visual one
 * whose last tween is saved, and the two radios the stopping of sounds. Step counts matter: they
 * tell a report sent at once from one sent in the next update or at a tween's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdSystem.h"
#include "pretend/effects/EffectTestScene.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Pretend::BaseSenderEv;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::ProbeJournal;

namespace {

// An eighth is exact in binary, so tween times add up without rounding: 0.5 s is 4 updates and 1 s
// is 8. The step counts in the tests are worked out for this value.
constexpr float kDt = 0.125f;

// The game's system as far as these reactions see it: the music it plays.
class MusicTestSystem : public Pretend::PtdSystem {
public:
    VANTRY_BEHAVIOUR(MusicTestSystem)
    void Fields(Platform::FieldVisitor& v) override { v.Field("m_music", m_music); }
    // Answers with the name read from the scene, "bg_game" in kMusicEngine; that is the sound a
    // stop of all sounds has to leave playing.
    std::string GetCurrentBGM() const override { return m_music; }
    std::string m_music;
};

// The engine for the one test that needs music. Its systems are listed as paths to templates,
// which sit under an inactive node, and MusicTestSystem has to be registered before this text is
// loaded.
const char* kMusicEngine = R"({"name": "Engine",
  "behaviours": [{"type": "VantryEngine",
    "m_systemTemplates": ["@AudioSystem", "Engine/Templates/Persisters", "Engine/Templates/Ptd"]}],
  "children": [{"name": "Templates", "active": false, "children": [
    {"name": "Persisters", "behaviours": [{"type": "GamePersisters"}, {"type": "PtdPersister"}]},
    {"name": "Ptd", "behaviours": [{"type": "MusicTestSystem", "m_music": "bg_game"}]}]}]})";

// A bell with two tweens played by a visual reaction (ring 0.5 s, shake 1 s) that rings once more when it
// hears itself done, a saved lamp whose
// audio-visual reaction dims it in 1 s while a slow spin (8 s) runs from the start, two radios that stop
// sounds, and an ear.
const char* kObjects = R"(
  {"name": "Bell", "rect": {"pos": [-300, 0], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"},
     {"type": "TweenFade", "m_tweenData": {"m_id": "ring"}, "m_type": 0,
      "m_fadeData": [{"m_alpha": 0.5, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]},
     {"type": "TweenRotation", "m_tweenData": {"m_id": "shake"}, "m_type": 2,
      "m_rotationData": [{"m_rotation": 30, "m_tween": {"m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}]},
     {"type": "PtdVisual", "m_visualEvs": [
       {"m_type": 1, "m_eventId": "ev_ring", "m_data": [{"m_tweenId": "ring"}, {"m_tweenId": "shake"}, {"m_tweenId": ""}],
        "m_onDoneTweenEv": {"m_eventId": "ev_rung"}},
       {"m_type": 1, "m_eventId": "ev_hush",
        "m_data": [{"m_tweenId": "ring", "m_shouldStop": true}, {"m_tweenId": "shake", "m_shouldStop": true}],
        "m_onDoneTweenEv": {"m_eventId": "ev_hushed"}},
       {"m_type": 1, "m_eventId": "ev_again", "m_data": [{"m_tweenId": "ring"}],
        "m_onDoneTweenEv": {"m_eventId": "ev_again_done"}},
       {"m_type": 0, "m_eventId": "ev_rung", "m_data": [{"m_tweenId": "ring"}],
        "m_onDoneTweenEv": {"m_eventId": "ev_rung_twice"}}]}]},
  {"name": "Lamp", "rect": {"pos": [0, 0], "size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true},
     {"type": "TweenFade", "m_tweenData": {"m_id": "dim"}, "m_type": 0,
      "m_fadeData": [{"m_alpha": 0.25, "m_tween": {"m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}]},
     {"type": "TweenRotation", "m_tweenData": {"m_id": "spin"}, "m_type": 2,
      "m_rotationData": [{"m_rotation": 90, "m_tween": {"m_timeData": {"m_duration": {"m_min": 8, "m_max": 8}}}}]},
     {"type": "PtdAudioVisual", "m_onStartTweenIds": ["spin"], "m_audioVisualEvs": [
       {"m_type": 1, "m_eventId": "ev_dim", "m_tween": {"m_tweenId": "dim"}, "m_sfxs": [{"m_sfxName": "pop"}],
        "m_onDoneTweenEv": {"m_eventId": "ev_dimmed"}},
       {"m_type": 1, "m_eventId": "ev_undim", "m_tween": {"m_tweenId": "dim", "m_shouldStop": true},
        "m_onDoneTweenEv": {"m_eventId": "ev_undimmed"}},
       {"m_type": 1, "m_eventId": "ev_beep", "m_sfxs": [{"m_sfxName": "splash"}],
        "m_onDoneTweenEv": {"m_eventId": "ev_beeped"}}]}]},
  {"name": "Radio", "behaviours": [{"type": "PtdObject"},
     {"type": "PtdStopAllSfx", "m_onStopAllSfx": {"m_type": 1, "m_eventId": "ev_quiet"}}]},
  {"name": "Radio2", "behaviours": [{"type": "PtdObject"},
     {"type": "PtdStopAllSfx", "m_onStopAllSfx": {"m_type": 1, "m_eventId": "ev_quiet_but"},
      "m_isFiltered": true, "m_filteredSounds": ["twinkle"]}]},
)";

// Holds one world and one journal per test. The journal is declared first and so destroyed last,
// after the world whose probes write to it.
class ReactionTest : public ::testing::Test {
protected:
    // The scene texts name behaviours by type, so the types have to be registered before the first
    // load.
    void SetUp() override {
        ComponentProbe::s_journal = &journal;
        Scour::Testing::RegisterEffectTestBehaviours(world.Rt().Registry());
        world.Rt().Registry().Register<MusicTestSystem>();
    }
    // The pointer is static while the journal ends with its test, so it must not be left pointing
    // there.
    void TearDown() override { ComponentProbe::s_journal = nullptr; }

    // Steps once after loading, so the counts in the tests begin after that update. A second call
    // loads the scene anew into the same world, which the reload test relies on.
    void Load() {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(
            Scour::Testing::DragScene(std::string(kObjects) + Scour::Testing::kEar, "effects"), &error))
            << error;
        world.Step(1, kDt);
    }
    void LoadWithMusic() {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(
            Scour::Testing::ScaledScene(std::string(kObjects) + Scour::Testing::kEar, kMusicEngine), &error))
            << error;
        world.Step(1, kDt);
    }
    Pretend::PtdGameController* Gc() { return Scour::Testing::DragGameController(world); }
    // Looked up anew at each call, so it finds the present object after a second Load() as well.
    Pretend::PtdObject* Obj(const char* id) { return Gc()->GetObjectById(id); }
    void Send(const char* id) { Gc()->BroadcastEvent(nullptr, BaseSenderEv(id)); }
    // How often the ear heard that event.
    int Heard(const std::string& id) const {
        // The space at the end keeps ids apart that begin alike: without it "ev_rung" would also
        // count the lines of "ev_rung_twice".
        const std::string line = "ear got " + id + " ";
        return static_cast<int>(std::count_if(journal.lines.begin(), journal.lines.end(),
                                              [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }
    // Needs an object with an image, as Bell and Lamp have.
    float Alpha(const char* id) { return Obj(id)->GetNode().GetImage()->Alpha(); }
    float Rotation(const char* id) { return Obj(id)->RootTransform().LocalRotation(); }
    Audio::SfxManager* Sfx() { return Audio::AudioSystem::SfxOf(Core::VantryEngine::Instance()); }

    ProbeJournal journal;
    HeadlessWorld world;
};

}  // namespace

TEST_F(ReactionTest, VisualPlaysItsTweensAsOneGroupAndSendsDoneOnceWhenTheLastEnds) {
    Load();
    // A tween spends its first update starting, and ends on the update after its full duration: the ring
    // (0.5 s) ends on the 6th update, the shake (1 s) on the 10th.
    Send("ev_ring");
    EXPECT_TRUE(Obj("Bell")->Tweener().IsTweenPlaying("ring"));
    EXPECT_TRUE(Obj("Bell")->Tweener().IsTweenPlaying("shake"));
    world.Step(2, kDt);
    // Asked again while they run: nothing restarts, and a request that started nothing never reports.
    Send("ev_ring");
    // The ring is busy, so this request starts nothing, and its done event must still be missing
    // at the end of the test.
    Send("ev_again");
    world.Step(4, kDt);
    EXPECT_FLOAT_EQ(Alpha("Bell"), 0.5f);
    EXPECT_FALSE(Obj("Bell")->Tweener().IsTweenPlaying("ring"));
    // Updates 7 to 9: the ring ended on the 6th, but the group waits for its longest tween.
    world.Step(3, kDt);
    EXPECT_EQ(Heard("ev_rung"), 0) << "the shake still runs";
    world.Step(1, kDt);
    EXPECT_FLOAT_EQ(Rotation("Bell"), 30.0f);
    EXPECT_EQ(Heard("ev_rung"), 1);
    // Answered from inside the chainer's update by a new group on the same chainer, which runs in full.
    EXPECT_TRUE(Obj("Bell")->Tweener().IsTweenPlaying("ring"));
    // The ring started by the answer needs its own six updates, so after five there is no report
    // yet.
    world.Step(5, kDt);
    EXPECT_EQ(Heard("ev_rung_twice"), 0);
    world.Step(1, kDt);
    EXPECT_EQ(Heard("ev_rung_twice"), 1);
    // Eight quiet updates, more than the six a ring takes, would bring out a second report from a
    // group that was started or counted twice.
    world.Step(8, kDt);
    EXPECT_EQ(Heard("ev_rung"), 1);
    EXPECT_EQ(Heard("ev_rung_twice"), 1);
    EXPECT_EQ(Heard("ev_again_done"), 0);
}

TEST_F(ReactionTest, VisualStopEntriesReportAtOnceAndTheEmptiedGroupReportsOnTheNextUpdate) {
    Load();
    Send("ev_ring");
    world.Step(2, kDt);
    const float alpha = Alpha("Bell");
    Send("ev_hush");
    // Two reports, one for each stop entry, and before any update has run. The group started by
    // ev_ring is silent until the chainer next updates.
    EXPECT_EQ(Heard("ev_hushed"), 2);
    EXPECT_EQ(Heard("ev_rung"), 0);
    EXPECT_FALSE(Obj("Bell")->Tweener().IsTweenPlaying("ring"));
    world.Step(1, kDt);
    EXPECT_EQ(Heard("ev_rung"), 1);
    // Compared after a single update on purpose. The late ev_rung has set off a new ring by now,
    // but a tween's first update only starts it, so the alpha has not moved yet.
    EXPECT_FLOAT_EQ(Alpha("Bell"), alpha) << "stopped where it was, not jumped to the end";
}

TEST_F(ReactionTest, AudioVisualPlaysTweenAndSoundRemembersTheTweenAndReportsItsEnd) {
    Load();
    ASSERT_NE(Sfx(), nullptr);
    Send("ev_dim");
    std::string saved;
    // The tween's id is saved as soon as the event is answered, before any update.
    EXPECT_TRUE(Obj("Lamp")->ObjectData().TryGetString("last_tween0", saved));
    EXPECT_EQ(saved, "dim");
    world.Step(1, kDt);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("pop"));
    // Updates 2 to 9; the dimming lasts 1 s and so ends on the 10th.
    world.Step(8, kDt);
    EXPECT_EQ(Heard("ev_dimmed"), 0);
    world.Step(1, kDt);
    EXPECT_EQ(Heard("ev_dimmed"), 1);
    EXPECT_FLOAT_EQ(Alpha("Lamp"), 0.25f);

    // Sounds without a tween: played, and no done event ever.
    Send("ev_beep");
    world.Step(1, kDt);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("splash"));
    // Two seconds, twice as long as the lamp's dimming takes, without a report.
    world.Step(16, kDt);
    EXPECT_EQ(Heard("ev_beeped"), 0);
}

TEST_F(ReactionTest, AudioVisualStopReportsOnceAtOnceAndTheStartedRequestStillReports) {
    Load();
    Send("ev_dim");
    world.Step(2, kDt);
    Send("ev_undim");
    EXPECT_EQ(Heard("ev_undimmed"), 1);
    EXPECT_EQ(Heard("ev_dimmed"), 0);
    // The stopped dimming reports here, on the 3rd update instead of the 10th, since its group has
    // nothing left to wait for.
    world.Step(1, kDt);
    EXPECT_EQ(Heard("ev_dimmed"), 1);
    std::string saved;
    EXPECT_TRUE(Obj("Lamp")->ObjectData().TryGetString("last_tween0", saved));
    EXPECT_EQ(saved, "dim") << "a stop is not a tween played";
}

TEST_F(ReactionTest, AfterAReloadOnlyTheRememberedTweenJumpsToItsEndWithoutItsDoneEvent) {
    Load();
    Send("ev_dim");
    world.Step(2, kDt);
    // Saved after two updates, with the dimming far from done, so an alpha of 0.25 after the
    // reload can only come from the jump to the end.
    Gc()->Save();
    // Emptied so that the counts below cover the second load alone.
    journal.lines.clear();

    Load();
    EXPECT_FLOAT_EQ(Alpha("Lamp"), 0.25f);
    EXPECT_FALSE(Obj("Lamp")->Tweener().IsTweenPlaying("dim"));
    // The spin started by the same component at start is not this tween's business: it runs on.
    EXPECT_TRUE(Obj("Lamp")->Tweener().IsTweenPlaying("spin"));
    // The spin turns 90 degrees in 8 s and has had one update since the reload, so it is near its
    // beginning; a jump to its end would show 90.
    EXPECT_LT(Rotation("Lamp"), 10.0f);
    // Two seconds are enough for a 1 s dimming to run out and report, had it been started again,
    // while the 8 s spin is still under way.
    world.Step(16, kDt);
    EXPECT_EQ(Heard("ev_dimmed"), 0);
    EXPECT_TRUE(Obj("Lamp")->Tweener().IsTweenPlaying("spin"));
}

TEST_F(ReactionTest, StopAllSparesTheMusicAndTheListedSoundsAndSkipsFreePlayers) {
    LoadWithMusic();
    Audio::SfxManager* sfx = Sfx();
    ASSERT_NE(sfx, nullptr);
    // The order matters: the sounds take the players in turn, so the pop has index 1 in m_sources,
    // with the music before it and the splash and twinkle after it.
    for (const char* name : {"bg_game", "pop", "splash", "twinkle"}) {
        sfx->PlaySound(name, -1, 0.0f, false);
    }
    // The pop's player is free again, between two busy ones.
    sfx->StopAudioByName("pop", false, 0.0f);
    world.Step(1, kDt);
    // Asserted because the later checks that these sounds have stopped would prove nothing if they
    // had never played.
    ASSERT_TRUE(sfx->IsSoundPlaying("splash"));
    ASSERT_TRUE(sfx->IsSoundPlaying("twinkle"));
    ASSERT_FALSE(sfx->m_sources.at(1)->GetNode().IsActiveSelf());

    Send("ev_quiet_but");
    // Checked with no update in between, so the stop has to take effect within the event. The
    // filter spares the twinkle, and the music is spared although the filter does not list it.
    EXPECT_TRUE(sfx->IsSoundPlaying("bg_game"));
    EXPECT_TRUE(sfx->IsSoundPlaying("twinkle"));
    EXPECT_FALSE(sfx->IsSoundPlaying("splash")) << "the players after a free one are reached too";
    EXPECT_FALSE(sfx->m_sources.at(1)->GetNode().IsActiveSelf());

    // The other radio has no filter, so now the twinkle goes too and only the music stays.
    Send("ev_quiet");
    world.Step(1, kDt);
    EXPECT_TRUE(sfx->IsSoundPlaying("bg_game"));
    EXPECT_FALSE(sfx->IsSoundPlaying("twinkle"));
}
