/*
 * Runs the mixer-backed audio device on a generated tone, and checks the silent device that takes
 * its place when the mixer can't be used. The first test opens the device, loads one clip into two
 * sources and checks that they start, stop and are destroyed independently. The second asks for
 * libraries that can't serve, then for a device with no library at all. Both read the log to see
 * that the fallback gives its reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/mixer/MixerAudioDevice.h"
#include "platform/mixer/MixerLibrary.h"

using namespace Vantry::Platform;

// With SDL's dummy driver the mixer opens without sound hardware; elsewhere the fallback is taken.
TEST(MixerAudioDeviceTest, PlaysAndStopsOnItsOwnChannelOrFallsBackSilently) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Made before the device is opened, so that it is there when the fallback logs its message.
    LogSink sink(false);
    auto device = MixerAudioDevice::OpenOrSilent();
    ASSERT_NE(device, nullptr);
    if (!device->IsAudible()) {
        EXPECT_TRUE(sink.Contains("Audio output unavailable", LogLevel::Info));
        GTEST_SKIP() << "no audio driver here";
    }
    const auto root = std::filesystem::temp_directory_path() / ("mixer-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    {
        // One second of a quiet square wave, 22050 Hz mono.
        std::ofstream out(root / "sounds" / "tone.wav", std::ios::binary);
        const std::uint32_t frames = 22050;
        // Writes the low `bytes` bytes of a value, lowest first, which serves both the 2-byte and
        // the 4-byte fields.
        auto put = [&out](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
            }
        };
        out.write("RIFF", 4);
        put(36 + frames * 2, 4);
        out.write("WAVEfmt ", 8);
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(22050, 4);
        put(44100, 4);
        put(2, 2);
        put(16, 2);
        out.write("data", 4);
        put(frames * 2, 4);
        for (std::uint32_t i = 0; i < frames; ++i) {
            // Fifty frames up and fifty down make a period of 100 frames, about 220 Hz. -1000
            // becomes 64536, whose two bytes are the 16-bit two's complement form.
            put((i / 50) % 2 == 0 ? 1000u : static_cast<std::uint16_t>(-1000), 2);
        }
    }
    Resources resources({root});
    auto clip = device->LoadClip(resources, "sounds", "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
    auto a = device->CreateSource();
    auto b = device->CreateSource();
    a->SetClip(clip);
    b->SetClip(clip);
    a->SetVolume(0.5f);
    a->Play();
    b->Play();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    // Both sources share one clip, so stopping by clip instead of by channel would silence the
    // other too.
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(a->Volume(), 0.5f);
    // One source goes while it is playing and before its device; the other is kept past the
    // device, so both orders of destruction are covered.
    b.reset();
    device.reset();
    EXPECT_FALSE(a->IsPlaying());  // outlived the device
    std::filesystem::remove_all(root);
}

TEST(MixerAudioDeviceTest, WithoutTheMixerLibraryTheSoundIsSilentAndSaysWhy) {
    struct Case {
        const char* soname;
        const char* error;
    };
    // A library that is not there, and one that is there without the mixer's functions.
    for (const Case& c : {Case{"libSDL2_mixer-not-here.so.0", "cannot open libSDL2_mixer-not-here.so.0"},
                          Case{"libm.so.6", "libm.so.6 has no function Mix_OpenAudio"}}) {
        SCOPED_TRACE(c.soname);
        std::string error;
        EXPECT_EQ(MixerLibrary::Load(c.soname, error), nullptr);
        // Compares just the start of the message, which leaves room for further wording from the
        // system's loader.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    LogSink sink(false);
    // Null stands for a mixer library that could not be loaded; the result is still a usable
    // device, not null.
    const auto device = MixerAudioDevice::OpenOrSilent(nullptr);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->IsAudible());
    EXPECT_TRUE(
        sink.Contains("Audio output unavailable (no mixer library); sounds are silent", LogLevel::Info));
}
