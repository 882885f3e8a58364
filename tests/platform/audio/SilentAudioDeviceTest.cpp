/*
 * Checks audio that makes no sound: clip lengths read from WAV headers, playback counted down by
 * hand, and the listing of clips over several resource folders. The tests write small WAV files
 * into a temporary folder, find them through Resources by folder and bare name, and give the clips
 * to sources made by the device. Time moves when a test calls Advance, so nothing waits on a real
 * clock.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Resources.h"
#include "platform/audio/IAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/WavInfo.h"

using namespace Vantry::Platform;

namespace {

// Low byte first whatever the machine's own order, as RIFF asks: 8000 is 0x1F40 and goes out as 40
// 1F 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

// A silent 16-bit PCM file of `frames` frames, with an extra chunk before the data when asked.
void WriteWav(const std::filesystem::path& file, int rate, int channels, std::uint32_t frames,
              bool extraChunk) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t data = frames * 2u * static_cast<std::uint32_t>(channels);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36. The extra chunk adds an 8-byte header and 4 padded bytes.
    Put32(out, 36 + data + (extraChunk ? 12 : 0));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    // Moves the data chunk away from its usual offset, so a reader that counts on a fixed place,
    // or forgets the padding byte, misses it.
    if (extraChunk) {
        out.write("LIST", 4);
        Put32(out, 3);  // odd size: padded to 4
        out.write("abc\0", 4);
    }
    out.write("data", 4);
    Put32(out, data);
    const std::vector<char> zeros(data, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Cleared before use as well as after, since a killed run may have left files under the same
// process id. Declare it first in a test, so that it is destroyed after whatever uses the files.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("silent-audio-" + std::to_string(::getpid()));
    Folder() { std::filesystem::remove_all(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(WavInfoTest, ReadsLengthFromHeader) {
    Folder f;
    WriteWav(f.path / "a.wav", 8000, 1, 4000, false);
    // 44100 stereo frames at 22050 Hz last 2 seconds; counting samples instead of frames would
    // give 4.
    WriteWav(f.path / "b.wav", 22050, 2, 22050 * 2, true);
    const auto a = WavInfo::Read(f.path / "a.wav");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->length, 0.5f);
    EXPECT_EQ(a->sampleRate, 8000);
    const auto b = WavInfo::Read(f.path / "b.wav");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->length, 2.0f);
    EXPECT_EQ(b->channels, 2);
    // The marks are right but no format or data chunk follows. The temporary stream closes at the
    // end of the statement, so the bytes are on disk before they are read.
    std::ofstream(f.path / "bad.wav") << "RIFF1234WAVEjunk";
    EXPECT_FALSE(WavInfo::Read(f.path / "bad.wav").has_value());
    EXPECT_FALSE(WavInfo::Read(f.path / "missing.wav").has_value());
}

TEST(SilentAudioDeviceTest, PlaysExactlyForTheClipLength) {
    Folder f;
    WriteWav(f.path / "sounds" / "pop.wav", 8000, 1, 4000, false);
    Resources resources({f.path});
    SilentAudioDevice device;
    auto clip = device.LoadClip(resources, "sounds", "pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "pop");
    EXPECT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(device.LoadClip(resources, "sounds", "nope"), nullptr);

    auto source = device.CreateSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());  // no clip
    source->SetClip(clip);
    source->Play();
    // Steps of 0.125 add up without rounding: three make 0.375, still short of 0.5, and the fourth
    // lands exactly on the end, which already counts as finished.
    for (int i = 0; i < 3; ++i) {
        device.Advance(0.125f);
        EXPECT_TRUE(source->IsPlaying()) << i;
    }
    device.Advance(0.125f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
}

TEST(SilentAudioDeviceTest, ListsClipsAcrossFoldersOnce) {
    Folder f;
    // The name "b" is in both folders and must come out once. "a" lies in the second folder yet is
    // listed first, so the order is by name, not by folder.
    WriteWav(f.path / "one" / "sounds" / "b.wav", 8000, 1, 10, false);
    WriteWav(f.path / "two" / "sounds" / "a.wav", 8000, 1, 10, false);
    WriteWav(f.path / "two" / "sounds" / "b.wav", 8000, 1, 10, false);
    std::ofstream(f.path / "two" / "sounds" / "notes.txt") << "x";
    Resources resources({f.path / "one", f.path / "two"});
    EXPECT_EQ(IAudioDevice::ListClips(resources, "sounds"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(IAudioDevice::ListClips(resources, "missing").empty());
}

TEST(SilentAudioDeviceTest, SourcesOutliveTheDevice) {
    auto device = std::make_unique<SilentAudioDevice>();
    auto source = device->CreateSource();
    device.reset();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}
