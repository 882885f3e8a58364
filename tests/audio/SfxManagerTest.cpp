/*
 * Exercises the effects manager and its pool of CSound players through AudioTestWorld, stepping
 * time by hand and reading back volumes, play state and the number of players taken. PlaySound
 * hands a request to a free player; updates then wait out the delay, start the clip, run its fades
 * and repeats, and give the player back at the end. Many tests count updates: a clip starts on one
 * update, and its length is measured from the next. Volume is split between effects and music by
 * comparing a player's clip name with the names passed to SetBGMName.
 */
#include <gtest/gtest.h>

#include <limits>

#include "audio/AudioTestWorld.h"
#include "audio/BgmManager.h"
#include "audio/SfxData.h"
#include "platform/Log.h"

using Scour::Testing::AudioTestWorld;
using Vantry::Audio::AudioFadeType;
using Vantry::Audio::BgmManager;
using Vantry::Audio::CSound;
using Vantry::Audio::SfxData;
using Vantry::Audio::SfxManager;

namespace {

// Here loops counts the repeats after the first play, so 0 plays once. The PlaySound form that
// takes a name counts plays instead.
SfxData Sfx(const char* name, int loops = 0, float delay = 0.0f, bool unique = false) {
    SfxData d(name);
    d.m_loopCount = loops;
    d.m_delay = delay;
    d.m_shouldUnique = unique;
    return d;
}

// Gives the first match in pool order, so a second player with the same clip goes unseen, and null
// when no player has it.
CSound* PlayerOf(AudioTestWorld& w, const std::string& name) {
    for (auto* s : w.sfx->m_sources) {
        if (s->GetAudioName() == name) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace

TEST(AudioSystemTest, InitLoadsClipsAndFreesEveryPlayer) {
    AudioTestWorld w;
    // The five clips are those that AudioTestWorld writes before it calls InitSystem.
    EXPECT_EQ(w.sfx->ClipCount(), 5u);
    EXPECT_TRUE(w.sfx->HasClip("bg_intro"));
    EXPECT_EQ(w.BusyCount(), 0);
    EXPECT_EQ(w.system->GetManager<SfxManager>(), w.sfx);
    // This world has no music manager, and the lookup reports that with null.
    EXPECT_EQ(w.system->GetManager<BgmManager>(), nullptr);
}

TEST(SfxManagerTest, DelayedClipIsNotPlayingUntilItStartsThenPlaysOnceAndFrees) {
    AudioTestWorld w;
    int stops = 0;
    // The 0.5 s delay is four updates long. The player is taken during the wait although the clip
    // does not yet count as playing.
    w.sfx->PlaySound("pop", 1, 0.5f, false, [&stops] { ++stops; });
    EXPECT_EQ(w.BusyCount(), 1);
    for (int i = 0; i < 4; ++i) {
        w.Step();
        EXPECT_FALSE(w.sfx->IsSoundPlaying("pop")) << "update " << i + 1;
        EXPECT_EQ(w.BusyCount(), 1);
    }
    // The delay has passed: the clip (0.5 s) starts and plays for four frames.
    for (int i = 0; i < 4; ++i) {
        w.Step();
        EXPECT_TRUE(w.sfx->IsSoundPlaying("pop")) << "update " << i + 5;
    }
    EXPECT_EQ(stops, 0);
    // Started on update 5, the 0.5 s clip ends on update 9. The callback runs then and not before.
    w.Step();
    EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(w.BusyCount(), 0);
    w.Step(4);
    EXPECT_EQ(stops, 1);
}

TEST(SfxManagerTest, LoopCountPlaysOneMoreTimeThanItSays) {
    // A 0.5 s clip starts on the first update and each play lasts four updates.
    struct Case {
        int loopCount;
        int updatesUntilFree;
    };
    // One update to start plus four for each play: a loop count of 2 means three plays, so 1 + 3 *
    // 4 = 13.
    for (const Case c : {Case{0, 5}, Case{1, 9}, Case{2, 13}}) {
        AudioTestWorld w;
        w.sfx->PlaySound(Sfx("pop", c.loopCount));
        w.Step(c.updatesUntilFree - 1);
        EXPECT_TRUE(w.sfx->IsSoundPlaying("pop")) << c.loopCount;
        w.Step();
        EXPECT_FALSE(w.sfx->IsSoundPlaying("pop")) << c.loopCount;
        EXPECT_EQ(w.BusyCount(), 0) << c.loopCount;
    }
}

TEST(SfxManagerTest, LargestLoopCountPlaysThatManyTimes) {
    // One more than this does not fit in an int, so the extra play cannot simply be added to the
    // count.
    constexpr int kMost = std::numeric_limits<int>::max();
    AudioTestWorld w;
    w.sfx->PlaySound(Sfx("pop", kMost));
    CSound* s = PlayerOf(w, "pop");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->LoopCount(), kMost);
    // The clip starts on update 1 and restarts on 5, 9, 13 and 17, so update 20 lies in the fifth
    // play.
    w.Step(20);
    EXPECT_TRUE(w.sfx->IsSoundPlaying("pop"));
}

TEST(SfxManagerTest, NegativeLoopCountPlaysUntilStopped) {
    AudioTestWorld w;
    w.sfx->PlaySound(Sfx("pop", -1));
    for (int i = 0; i < 100; ++i) {
        w.Step();
        ASSERT_TRUE(w.sfx->IsSoundPlaying("pop")) << i;
    }
    // Without a fade the player is back in the pool when the call returns; no update is needed.
    w.sfx->StopAudioByName("pop", false, 1);
    EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
    EXPECT_EQ(w.BusyCount(), 0);
}

TEST(SfxManagerTest, PlaySoundWithZeroPlaysFreesThePlayerAtOnce) {
    AudioTestWorld w;
    // The count in this form is the number of plays, so 0 means none, where 0 in SfxData still
    // plays once.
    w.sfx->PlaySound("pop", 0, 0.0f, false);
    w.Step();
    EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
    EXPECT_EQ(w.BusyCount(), 0);
}

TEST(SfxManagerTest, FadeInRisesToThePlayersVolumeAndRestartsEachPlay) {
    AudioTestWorld w;
    // The names have to be set before SetVolume, which otherwise does not reach the free players.
    w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
    w.sfx->SetVolume(1.0f);
    w.sfx->PlaySound("splash", 1, 0.0f, true);  // 1 s clip, fade speed 0.5 per second
    CSound* s = w.sfx->m_sources[0];
    EXPECT_EQ(s->Volume(), 0.0f);
    // The clip starts (from volume 0) at the end of the first update, so seven fade steps count.
    w.Step(8);
    // Each step adds 0.5 * 0.125 = 0.0625, and seven steps make 0.4375.
    EXPECT_FLOAT_EQ(s->Volume(), 0.4375f);
    w.Step();  // the clip ends: the player is freed at its own volume
    EXPECT_EQ(w.BusyCount(), 0);
    EXPECT_EQ(s->Volume(), 1.0f);

    w.sfx->PlaySound("pop", 2, 0.0f, true);
    w.Step(4);
    // One update to start and three steps of 0.0625 make 0.1875.
    EXPECT_FLOAT_EQ(s->Volume(), 0.1875f);
    w.Step();  // second play: the fade starts again from 0
    EXPECT_FLOAT_EQ(s->Volume(), 0.0f);
    w.Step();
    EXPECT_FLOAT_EQ(s->Volume(), 0.0625f);
}

TEST(SfxManagerTest, FadeInAddsWholeStepsAndMayEndAboveThePlayersVolume) {
    AudioTestWorld w;
    w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
    w.sfx->SetVolume(0.5f);
    w.sfx->PlaySound("splash", 1, 0.0f, true);
    CSound* s = w.sfx->m_sources[0];
    // Replaces the running fade with a faster one: 1.6 per second over updates of 0.25 s gives the
    // steps of 0.4.
    s->FadeSound(AudioFadeType::IN, 1.6f);
    // The clip starts from 0 on the first update; then steps of 0.4, the second landing past 0.5.
    const float expected[] = {0.0f, 0.4f, 0.8f, 0.8f};
    for (float v : expected) {
        w.Step(1, 0.25f);
        EXPECT_FLOAT_EQ(s->Volume(), v);
    }
    // Passing 0.5 ended the fade, which is why the fourth update stays at 0.8: the volume is
    // neither raised further nor cut back.
    EXPECT_EQ(s->FadeState(), AudioFadeType::NONE);
    w.Step(1, 0.25f);  // the clip ends; the reset restores the player's own volume
    EXPECT_EQ(w.BusyCount(), 0);
    EXPECT_EQ(s->Volume(), 0.5f);
}

TEST(SfxManagerTest, StopByNameWithFadeSilencesThenFreesWithoutRestartingALoop) {
    AudioTestWorld w;
    w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
    w.sfx->SetVolume(1.0f);
    w.sfx->PlaySound(Sfx("pop", -1));
    w.Step(2);
    // Speed 2 takes 0.25 off the volume in each update, so silence comes after four.
    w.sfx->StopAudioByName("pop", true, 2.0f);
    CSound* s = w.sfx->m_sources[0];
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (float v : expected) {
        w.Step();
        EXPECT_FLOAT_EQ(s->Volume(), v);
        EXPECT_EQ(w.BusyCount(), 1);
    }
    // The 0.5 s clip ended during the fade (at the third update) and was not restarted.
    EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
    // Silence and release fall on separate updates. The release also restores the volume, or the
    // next clip on this player would start muted.
    w.Step();
    EXPECT_EQ(w.BusyCount(), 0);
    EXPECT_EQ(s->Volume(), 1.0f);
}

// A clip asked to fade out while it still waits for its start is freed at once and never heard: with the
// stop of a plain request, of a delayed one, and of one delayed and fading in.
TEST(SfxManagerTest, StopByNameWithFadeFreesAClipThatHasNotStarted) {
    struct Case {
        float delay;
        int stepsBeforeStop;
        bool fadeIn;
    };
    // A 0.5 s delay lasts four updates, so stopping after none, two or three updates always comes
    // before the clip has started.
    for (const Case c : {Case{0.0f, 0, false}, Case{0.5f, 2, false}, Case{0.5f, 3, true}}) {
        SCOPED_TRACE(c.delay);
        AudioTestWorld w;
        w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
        w.sfx->SetVolume(1.0f);
        SfxData d = Sfx("splash", 0, c.delay);
        d.m_isFadeOnPlay = c.fadeIn;
        w.sfx->PlaySound(d);
        w.Step(c.stepsBeforeStop);
        w.sfx->StopAudioByName("splash", true, 1.0f);
        // Twelve updates cover what is left of the delay and the whole 1 s clip, so a late start
        // would show here.
        for (int i = 0; i < 12; ++i) {
            w.Step();
            EXPECT_FALSE(w.sfx->IsSoundPlaying("splash")) << "update " << i + 1;
        }
        EXPECT_EQ(w.BusyCount(), 0);
        EXPECT_EQ(w.sfx->m_sources[0]->Volume(), 1.0f);
    }
}

// A fade-out that would never reach silence (no speed, or a negative one) stops the clip at once instead of
// keeping it, and its player, for ever.
TEST(SfxManagerTest, StopByNameWithAFadeThatNeverEndsStopsAtOnce) {
    // Zero never lowers the volume and a negative speed would raise it. NaN needs its own case
    // because a test such as speed <= 0 is false for it.
    for (const float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        AudioTestWorld w;
        w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
        w.sfx->SetVolume(1.0f);
        w.sfx->PlaySound(Sfx("pop", -1));
        w.Step(2);
        ASSERT_TRUE(w.sfx->IsSoundPlaying("pop"));
        w.sfx->StopAudioByName("pop", true, speed);
        w.Step();
        EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
        EXPECT_EQ(w.BusyCount(), 0);
        EXPECT_EQ(w.sfx->m_sources[0]->Volume(), 1.0f);
    }
}

// A player listed twice in the pool is one player: advanced once a frame, so its delay lasts as asked.
TEST(SfxManagerTest, APlayerListedTwiceIsAdvancedOnceAFrame) {
    AudioTestWorld w(2);
    Vantry::Platform::LogSink sink(false);
    w.sfx->m_sources.push_back(w.sfx->m_sources[0]);
    // Initialising again is what drops the repeated entry: the pool goes from three entries back
    // to two, with one warning.
    w.sfx->InitAudioManager();
    EXPECT_EQ(w.sfx->m_sources.size(), 2u);
    EXPECT_EQ(sink.Count("listed twice"), 1);
    w.sfx->PlaySound("pop", 1, 0.5f, false);
    // Advanced twice a frame, the 0.5 s delay would be over after two updates. It has to last
    // four, with the start on the fifth.
    w.Step(4);
    EXPECT_FALSE(w.sfx->IsSoundPlaying("pop"));
    w.Step();
    EXPECT_TRUE(w.sfx->IsSoundPlaying("pop"));
    // Both players are still there for two sounds at once.
    w.sfx->PlaySound("splash", 1, 0.0f, false);
    w.Step();
    EXPECT_TRUE(w.sfx->IsSoundPlaying("splash"));
    EXPECT_EQ(w.BusyCount(), 2);
}

TEST(CSoundTest, FadeOutCallbackIsCalledOnceAtSilence) {
    AudioTestWorld w;
    w.sfx->PlaySound(Sfx("splash", -1));
    w.Step();
    CSound* s = w.sfx->m_sources[0];
    int calls = 0;
    // Speed 4 takes off 0.5 per update: silence after two updates, and the callback on the third.
    s->StopFadeSound(4.0f, [&calls] { ++calls; });
    w.Step(2);
    EXPECT_EQ(s->Volume(), 0.0f);
    EXPECT_EQ(calls, 0);
    w.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->FadeState(), AudioFadeType::NONE);
    w.Step(20);
    EXPECT_EQ(calls, 1);
}

TEST(SfxManagerTest, UniqueSoundsAreSkippedOnlyWhileAudible) {
    AudioTestWorld w;
    w.sfx->PlaySound(Sfx("pop", 0, 0.0f, true));
    w.Step();
    // The first one is audible by now, so this unique request is dropped, while the plain request
    // after it gets a second player.
    w.sfx->PlaySound(Sfx("pop", 0, 0.0f, true));
    EXPECT_EQ(w.BusyCount(), 1);
    w.sfx->PlaySound(Sfx("pop"));
    EXPECT_EQ(w.BusyCount(), 2);

    AudioTestWorld delayed;
    delayed.sfx->PlaySound(Sfx("pop", 0, 0.5f, true));
    delayed.Step();
    // The first clip is still waiting out its delay and does not count as audible, so a second
    // unique request is accepted.
    delayed.sfx->PlaySound(Sfx("pop", 0, 0.5f, true));
    EXPECT_EQ(delayed.BusyCount(), 2);
    // Six updates in all: the first clip starts on the fifth, and the second, asked for one update
    // later, on the sixth.
    delayed.Step(5);
    EXPECT_TRUE(delayed.sfx->m_sources[0]->IsPlaying());
    EXPECT_TRUE(delayed.sfx->m_sources[1]->IsPlaying());
}

TEST(SfxManagerTest, StopByNameMatchesExactly) {
    AudioTestWorld w;
    w.sfx->PlaySound(Sfx("pop", -1));
    w.sfx->PlaySound(Sfx("pop", -1));
    w.sfx->PlaySound(Sfx("splash", -1));
    w.Step();
    // Names are compared with their case, so this stops nothing.
    w.sfx->StopAudioByName("Pop", false, 1);
    EXPECT_EQ(w.BusyCount(), 3);
    SfxData stop("pop");
    // The flag turns a play request into a stop for both players with this clip, which leaves the
    // one playing splash.
    stop.m_shouldStop = true;
    w.sfx->PlaySound(stop);
    EXPECT_EQ(w.BusyCount(), 1);
    EXPECT_TRUE(w.sfx->IsSoundPlaying("splash"));
    w.sfx->StopAllAudio();
    EXPECT_EQ(w.BusyCount(), 0);
}

TEST(SfxManagerTest, FullPoolAndUnknownClipsDropRequests) {
    AudioTestWorld w(4);
    for (int i = 0; i < 4; ++i) {
        w.sfx->PlaySound(Sfx("pop"));
    }
    // All four players are taken, so this request is dropped and does not push out a running clip.
    w.sfx->PlaySound(Sfx("splash"));
    w.sfx->PlaySound(Sfx("nope"));
    w.sfx->PlaySound(Sfx(""));
    EXPECT_EQ(w.BusyCount(), 4);
    // One update to start and four to play free the whole pool. The ten after that would reveal a
    // request that had been kept for later.
    w.Step(5);
    EXPECT_EQ(w.BusyCount(), 0);
    w.Step(10);
    EXPECT_FALSE(w.sfx->IsSoundPlaying("splash"));  // not queued
    EXPECT_EQ(w.BusyCount(), 0);
}

TEST(SfxManagerTest, ArrayFormPlaysEachEntry) {
    AudioTestWorld w;
    const SfxData list[] = {Sfx("pop"), Sfx("splash"), Sfx("nope")};
    // Neither of the known clips has a delay, so a single update starts both.
    w.sfx->PlaySound(list);
    w.Step();
    EXPECT_TRUE(w.sfx->IsSoundPlaying("pop"));
    EXPECT_TRUE(w.sfx->IsSoundPlaying("splash"));
}

TEST(SfxManagerTest, VolumeSettersChoosePlayersByClipName) {
    AudioTestWorld w;
    w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
    w.sfx->SetVolume(1.0f);
    w.sfx->PlaySound(Sfx("bg_game", -1));
    w.sfx->PlaySound(Sfx("bg_intro", -1));
    w.sfx->PlaySound(Sfx("pop", -1));
    w.Step();
    // Three clips occupy the first three players. Once the music names are set, a free player
    // follows the effects volume.
    CSound* free = w.sfx->m_sources[3];
    w.sfx->SetVolume(0.0f);
    EXPECT_EQ(PlayerOf(w, "bg_game")->Volume(), 1.0f);
    EXPECT_EQ(PlayerOf(w, "bg_intro")->Volume(), 1.0f);
    EXPECT_EQ(PlayerOf(w, "pop")->Volume(), 0.0f);
    EXPECT_EQ(free->Volume(), 0.0f);
    EXPECT_EQ(w.sfx->Volume(), 0.0f);
    w.sfx->SetBGMVolume(0.0f);
    EXPECT_EQ(PlayerOf(w, "bg_game")->Volume(), 0.0f);
    // The third name is shielded from the effects volume but not reached by the music volume
    // either, so bg_intro keeps its 1.0.
    EXPECT_EQ(PlayerOf(w, "bg_intro")->Volume(), 1.0f);
    w.sfx->SetVolume(0.5f);
    w.sfx->SetBGMVolume(0.25f);
    EXPECT_EQ(PlayerOf(w, "bg_game")->Volume(), 0.25f);
    EXPECT_EQ(PlayerOf(w, "pop")->Volume(), 0.5f);
    EXPECT_EQ(free->Volume(), 0.5f);
    EXPECT_EQ(w.sfx->BGMVolume(), 0.25f);
}

TEST(SfxManagerTest, APlayerKeepsTheLastVolumeItReceivedForItsNextClip) {
    AudioTestWorld w;
    w.sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
    w.sfx->PlaySound(Sfx("bg_game", -1));
    w.Step();
    w.sfx->SetBGMVolume(0.0f);
    w.sfx->StopAudioByName("bg_game", false, 1);
    // The freed player is used again. It got 0 as a music player and nothing since, so this effect
    // plays silently.
    w.sfx->PlaySound(Sfx("pop"));
    w.Step();
    EXPECT_TRUE(w.sfx->m_sources[0]->IsPlaying());
    EXPECT_EQ(w.sfx->m_sources[0]->GetAudioName(), "pop");
    EXPECT_EQ(w.sfx->m_sources[0]->Volume(), 0.0f);
}

TEST(SfxManagerTest, BeforeTheMusicNamesAreSetFreePlayersTakeTheMusicVolume) {
    AudioTestWorld w;
    // SetBGMName is left out on purpose: until it is called, players without a clip are treated as
    // music, so SetBGMVolume reaches them and SetVolume does not.
    w.sfx->SetVolume(0.3f);
    for (auto* s : w.sfx->m_sources) {
        EXPECT_EQ(s->Volume(), 1.0f);  // the effects volume reaches none of them
    }
    w.sfx->SetBGMVolume(0.6f);
    for (auto* s : w.sfx->m_sources) {
        EXPECT_FLOAT_EQ(s->Volume(), 0.6f);
    }
}
