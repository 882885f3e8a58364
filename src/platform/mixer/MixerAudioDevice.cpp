/*
 * Plays clips through SDL2_mixer, with a mixer channel for each source. OpenOrSilent starts SDL
 * audio and then the mixer, or falls back to a silent device. LoadClip decodes a WAV file into a
 * chunk owned by the clip, and sources take and give back channel numbers through one shared
 * Channels record. Because sources share ownership of that record, one that outlives the device
 * still finds it, sees `open` false and makes no mixer calls.
 */
#include "platform/mixer/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/mixer/MixerLibrary.h"

namespace Vantry::Platform {

namespace {

constexpr int kInitialChannels = 16;
// The form our sounds are synthesised in (tools/synth): 22050 Hz, mono, 16 bit. A device opened in the same
// form loads them as they are; in any other each clip is converted at load.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 1;
// 23 ms of sound: a tap is heard at once, and closing waits no longer than that.
constexpr int kBufferFrames = 512;

// Owns its chunk and frees it on destruction. The library is held by reference and must outlive
// the clip.
class MixerClip : public AudioClip {
public:
    MixerClip(std::string name, float length, const MixerLibrary& mix, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length), m_mix(mix), m_chunk(chunk) {}
    ~MixerClip() override { m_mix.FreeChunk(m_chunk); }
    Mix_Chunk* Chunk() const { return m_chunk; }

private:
    const MixerLibrary& m_mix;
    Mix_Chunk* m_chunk;
};

// Holds one channel number for its whole life, and shares ownership of the clip so that the chunk
// stays alive while the channel may be playing it.
class MixerSource : public IAudioSource {
public:
    explicit MixerSource(std::shared_ptr<MixerAudioDevice::Channels> channels)
        : m_channels(std::move(channels)), m_channel(m_channels->Take()) {
        // A channel keeps the volume its last owner set, so a reused one gets this source's volume
        // at once.
        Apply();
    }
    ~MixerSource() override {
        // Halted before the number goes back; otherwise the next source to take it would start on
        // a channel still sounding.
        Stop();
        m_channels->Give(m_channel);
    }

    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        // Must come before the assignment, which may drop the last reference to the old clip and
        // so free the chunk being played.
        Stop();
        m_clip = std::move(clip);
    }
    const std::shared_ptr<const AudioClip>& Clip() const override { return m_clip; }
    void Play() override {
        if (!m_channels->open || m_clip == nullptr) {
            return;
        }
        Mix().HaltChannel(m_channel);
        Apply();
        // No repeats (0) and no time limit (-1).
        Mix().PlayChannelTimed(m_channel, Chunk(), 0, -1);
    }
    void Stop() override {
        if (m_channels->open) {
            Mix().HaltChannel(m_channel);
        }
    }
    bool IsPlaying() const override {
        // The channel may have been handed on; only our own chunk counts.
        return m_channels->open && m_clip != nullptr && Mix().Playing(m_channel) != 0 &&
               Mix().GetChunk(m_channel) == Chunk();
    }
    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override {
        m_volume = std::clamp(volume, 0.0f, 1.0f);
        Apply();
    }

private:
    const MixerLibrary& Mix() const { return *m_channels->mix; }
    // The cast is unchecked: the clip must be a MixerClip, and callers test m_clip for null first.
    Mix_Chunk* Chunk() const { return static_cast<const MixerClip&>(*m_clip).Chunk(); }
    void Apply() {
        if (m_channels->open) {
            // SetVolume has clamped to 0..1, so this spans 0 to MIX_MAX_VOLUME, which is 128: 0.5
            // gives 64 and 0.3 gives 38.
            Mix().Volume(m_channel, static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME)));
        }
    }

    std::shared_ptr<MixerAudioDevice::Channels> m_channels;
    int m_channel;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
};

}  // namespace

// Numbers given back are reused first, the latest one before the others. When there are none, the
// next new number goes out and the mixer's channels are at least doubled if it lies beyond them:
// with 16 allocated, handing out number 16 makes `next` 17 and asks for max(17, 32) = 32. After
// closing, numbers still go out but the mixer is not called.
int MixerAudioDevice::Channels::Take() {
    if (!free.empty()) {
        const int c = free.back();
        free.pop_back();
        return c;
    }
    const int c = next++;
    if (open && next > allocated) {
        allocated = mix->AllocateChannels(std::max(next, allocated * 2));
    }
    return c;
}

void MixerAudioDevice::Channels::Give(int channel) {
    free.push_back(channel);
}

MixerAudioDevice::MixerAudioDevice(const MixerLibrary& library) : m_mix(library) {
    m_channels->mix = &library;
}

std::unique_ptr<IAudioDevice> MixerAudioDevice::OpenOrSilent() {
    return OpenOrSilent(MixerLibrary::Get());
}

std::unique_ptr<IAudioDevice> MixerAudioDevice::OpenOrSilent(const MixerLibrary* library) {
    std::string why;
    // Each step runs only when those before it succeeded. If the mixer fails to open, SDL's audio
    // is already running and has to be shut down again.
    if (library == nullptr) {
        why = "no mixer library";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (library->OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!why.empty()) {
        Log::Info("Audio output unavailable (" + why + "); sounds are silent");
        return std::make_unique<SilentAudioDevice>();
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(*library));
    device->m_channels->allocated = library->AllocateChannels(kInitialChannels);
    return device;
}

// Halts every channel (-1), then turns `open` false so that sources still alive leave the mixer
// alone from here on. Closing runs in the reverse order of opening: the mixer first, then SDL's
// audio.
MixerAudioDevice::~MixerAudioDevice() {
    m_mix.HaltChannel(-1);
    m_channels->open = false;
    m_mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::LoadClip(const Resources& resources,
                                                            const std::string& folder,
                                                            const std::string& name) {
    if (!m_channels->open) {
        return nullptr;
    }
    const auto file = resources.Find(folder + "/" + name + ".wav");
    if (file.empty()) {
        return nullptr;
    }
    // The final 1 makes the loader close the file itself.
    Mix_Chunk* chunk = m_mix.LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (chunk == nullptr) {
        Log::Info("Cannot load sound " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    m_mix.QuerySpec(&freq, &format, &channels);
    // The mixer converts a chunk to the device's form at load, so its length follows from the
    // opened spec, not from the file. At 22050 Hz, mono, 16 bit, 44100 bytes last 44100 / (22050 *
    // 2) = 1 second. If the spec cannot be read, the zeros above stay and the length is 0.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const float length = freq > 0 && bytesPerFrame > 0
                             ? static_cast<float>(static_cast<double>(chunk->alen) / (freq * bytesPerFrame))
                             : 0.0f;
    return std::make_shared<MixerClip>(name, length, m_mix, chunk);
}

std::unique_ptr<IAudioSource> MixerAudioDevice::CreateSource() {
    return std::make_unique<MixerSource>(m_channels);
}

}  // namespace Vantry::Platform
