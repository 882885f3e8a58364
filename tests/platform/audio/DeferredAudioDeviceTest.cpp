/*
 * Checks an audio device that hands out clips and players at once but opens the real device only
 * when told to. What is asked of a player beforehand is kept and carried out on Open; afterwards
 * calls reach the opened device. The fixture writes two short silent sounds and supplies an opener
 * whose device notes the clip names it plays, so the tests compare that list with what the players
 * report. Time moves only through Advance, so no test waits for a sound to end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/audio/DeferredAudioDevice.h"
#include "testkit/RecordingAudioDevice.h"
#include "testkit/WavFile.h"

using namespace Vantry::Platform;
using Scour::Testing::RecordingAudioDevice;

namespace {

// Asset folders holding "sounds/tone.wav" (half a second) and "sounds/chime.wav" (a quarter).
class DeferredAudioDeviceTest : public ::testing::Test {
protected:
    // 11025 samples making half a second means 22050 a second, so 5512 is a quarter second,
    // rounded down.
    DeferredAudioDeviceTest() {
        Scour::Testing::WriteSilentWav(m_root / "sounds" / "tone.wav", 11025);
        Scour::Testing::WriteSilentWav(m_root / "sounds" / "chime.wav", 5512);
    }
    ~DeferredAudioDeviceTest() override { std::filesystem::remove_all(m_root); }

    // A deferred device whose opened device records what it plays; `opens` counts the openings.
    DeferredAudioDevice MakeDevice() {
        // The opener captures the fixture and runs only on Open, so `plays` stays null until then.
        // The list is shared, not owned by the recording device alone.
        return DeferredAudioDevice([this] {
            ++opens;
            auto device = std::make_unique<RecordingAudioDevice>();
            plays = device->Plays();
            return device;
        });
    }

    // The process id keeps test processes running side by side out of each other's folder, which
    // the destructor deletes.
    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / ("deferred-audio-" + std::to_string(::getpid()));
    // Must stay below m_root: members are initialised in the order they are declared, and this one
    // reads it.
    Resources resources{{m_root}};
    int opens = 0;
    std::shared_ptr<std::vector<std::string>> plays;
};

}  // namespace

TEST_F(DeferredAudioDeviceTest, WhatIsAskedBeforeOpeningIsDoneOnceItOpens) {
    struct Case {
        // `before` runs on a player that already has the tone clip, while the device is still
        // closed; `played` is what the opened device must then have been asked to play.
        const char* what;
        std::function<void(IAudioSource&, const std::shared_ptr<const AudioClip>& other)> before;
        std::vector<std::string> played;
        bool playingAfter;
        std::string clipAfter = "tone";
    };
    // Only the final state is carried over, not each call: a play followed by a stop or by another
    // clip leaves nothing to play.
    const std::vector<Case> cases = {
        {"played", [](IAudioSource& s, const auto&) { s.Play(); }, {"tone"}, true},
        {"played, then stopped", [](IAudioSource& s, const auto&) { s.Play(), s.Stop(); }, {}, false},
        {"played, then given another clip",
         [](IAudioSource& s, const auto& o) { s.Play(), s.SetClip(o); },
         {},
         false,
         "chime"},
        {"given another clip, then played",
         [](IAudioSource& s, const auto& o) { s.SetClip(o), s.Play(); },
         {"chime"},
         true,
         "chime"},
        {"only given its clip", [](IAudioSource&, const auto&) {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeferredAudioDevice device = MakeDevice();
        const auto tone = device.LoadClip(resources, "sounds", "tone");
        const auto chime = device.LoadClip(resources, "sounds", "chime");
        ASSERT_NE(tone, nullptr);
        ASSERT_NE(chime, nullptr);
        EXPECT_NEAR(tone->Length(), 0.5f, 0.001f) << "the length is known before the device opens";
        auto source = device.CreateSource();
        source->SetClip(tone);
        source->SetVolume(1.5f);
        c.before(*source, chime);
        EXPECT_EQ(source->IsPlaying(), c.playingAfter) << "a play asked for counts as playing until it opens";
        EXPECT_FALSE(device.IsOpen());
        device.Open();
        ASSERT_TRUE(device.IsOpen());
        EXPECT_EQ(*plays, c.played);
        EXPECT_EQ(source->IsPlaying(), c.playingAfter);
        EXPECT_EQ(source->Volume(), 1.0f) << "clamped before and after";
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_EQ(source->Clip()->Name(), c.clipAfter);
        // The opened device keeps the time.
        device.Advance(0.6f);
        // 0.6 s is longer than either clip, so this holds for the cases that played as well as
        // those that did not.
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(DeferredAudioDeviceTest, OpensOnceAndWhatComesAfterGoesToTheOpenDevice) {
    DeferredAudioDevice device = MakeDevice();
    const auto early = device.LoadClip(resources, "sounds", "tone");
    EXPECT_EQ(device.LoadClip(resources, "sounds", "missing"), nullptr)
        << "a missing clip is missing at once";
    EXPECT_TRUE(device.IsAudible()) << "until it is known to be silent";
    device.Open();
    // The second call must not run the opener again, or players would be left on a replaced
    // device.
    device.Open();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(device.IsAudible()) << "the opened device is a silent one";

    // A player made now plays a clip loaded before, and one loaded now.
    auto source = device.CreateSource();
    source->SetClip(early);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const auto late = device.LoadClip(resources, "sounds", "chime");
    ASSERT_NE(late, nullptr);
    // A new clip stops the one playing and does not start by itself.
    source->SetClip(late);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(*plays, (std::vector<std::string>{"tone", "chime"}));
    device.Advance(0.3f);
    EXPECT_FALSE(source->IsPlaying()) << "the quarter-second clip ended";
}

TEST_F(DeferredAudioDeviceTest, AnOpenerThatFailsLeavesTheSoundSilentAndKeepingTime) {
    // An opener that returns null still counts as opened: the device turns silent, but a played
    // clip runs for its length, so code waiting for the end of a sound still goes on.
    DeferredAudioDevice device([] { return std::unique_ptr<IAudioDevice>(); });
    const auto clip = device.LoadClip(resources, "sounds", "tone");
    auto source = device.CreateSource();
    source->SetClip(clip);
    source->Play();
    device.Open();
    EXPECT_TRUE(device.IsOpen());
    EXPECT_FALSE(device.IsAudible());
    EXPECT_TRUE(source->IsPlaying());
    device.Advance(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

// The players and the clip are declared outside the blocks, so each device is destroyed first. One
// player comes from a device never opened, with a play still pending, the other from an opened
// one.
TEST_F(DeferredAudioDeviceTest, PlayersAndClipsMayOutliveTheDevice) {
    std::unique_ptr<IAudioSource> before;
    std::unique_ptr<IAudioSource> after;
    std::shared_ptr<const AudioClip> clip;
    {
        DeferredAudioDevice unopened = MakeDevice();
        clip = unopened.LoadClip(resources, "sounds", "tone");
        before = unopened.CreateSource();
        before->SetClip(clip);
        before->Play();
    }
    {
        DeferredAudioDevice device = MakeDevice();
        device.Open();
        after = device.CreateSource();
        // This clip was loaded by the first device, which no longer exists.
        after->SetClip(clip);
        after->Play();
    }
    before->Stop();
    after->Stop();
    EXPECT_FALSE(before->IsPlaying());
    EXPECT_FALSE(after->IsPlaying());
}
