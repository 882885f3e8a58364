#include "platform/mixer/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/SilentAudioDevice.h"

namespace Vantry::Platform {

namespace {

constexpr int kInitialChannels = 16;
// The form our sounds are synthesised in (tools/synth): 22050 Hz, mono, 16 bit. A device opened in the same
// form loads them as they are; in any other each clip is converted at load.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 1;
// 23 ms of sound: a tap is heard at once, and closing waits no longer than that.
constexpr int kBufferFrames = 512;

class MixerClip : public AudioClip {
public:
    MixerClip(std::string name, float length, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length), m_chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(m_chunk); }
    Mix_Chunk* Chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
};

class MixerSource : public IAudioSource {
public:
    explicit MixerSource(std::shared_ptr<MixerAudioDevice::Channels> channels)
        : m_channels(std::move(channels)), m_channel(m_channels->Take()) {
        Apply();
    }
    ~MixerSource() override {
        Stop();
        m_channels->Give(m_channel);
    }

    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        Stop();
        m_clip = std::move(clip);
    }
    const std::shared_ptr<const AudioClip>& Clip() const override { return m_clip; }
    void Play() override {
        if (!m_channels->open || m_clip == nullptr) {
            return;
        }
        Mix_HaltChannel(m_channel);
        Apply();
        Mix_PlayChannel(m_channel, Chunk(), 0);
    }
    void Stop() override {
        if (m_channels->open) {
            Mix_HaltChannel(m_channel);
        }
    }
    bool IsPlaying() const override {
        // The channel may have been handed on; only our own chunk counts.
        return m_channels->open && m_clip != nullptr && Mix_Playing(m_channel) != 0 &&
               Mix_GetChunk(m_channel) == Chunk();
    }
    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override {
        m_volume = std::clamp(volume, 0.0f, 1.0f);
        Apply();
    }

private:
    Mix_Chunk* Chunk() const { return static_cast<const MixerClip&>(*m_clip).Chunk(); }
    void Apply() {
        if (m_channels->open) {
            Mix_Volume(m_channel, static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME)));
        }
    }

    std::shared_ptr<MixerAudioDevice::Channels> m_channels;
    int m_channel;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
};

}  // namespace

int MixerAudioDevice::Channels::Take() {
    if (!free.empty()) {
        const int c = free.back();
        free.pop_back();
        return c;
    }
    const int c = next++;
    if (open && next > allocated) {
        allocated = Mix_AllocateChannels(std::max(next, allocated * 2));
    }
    return c;
}

void MixerAudioDevice::Channels::Give(int channel) {
    free.push_back(channel);
}

std::unique_ptr<IAudioDevice> MixerAudioDevice::OpenOrSilent() {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!why.empty()) {
        Log::Info("Audio output unavailable (" + why + "); sounds are silent");
        return std::make_unique<SilentAudioDevice>();
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->m_channels->allocated = Mix_AllocateChannels(kInitialChannels);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    m_channels->open = false;
    Mix_CloseAudio();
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
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Log::Info("Cannot load sound " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const float length = freq > 0 && bytesPerFrame > 0
                             ? static_cast<float>(static_cast<double>(chunk->alen) / (freq * bytesPerFrame))
                             : 0.0f;
    return std::make_shared<MixerClip>(name, length, chunk);
}

std::unique_ptr<IAudioSource> MixerAudioDevice::CreateSource() {
    return std::make_unique<MixerSource>(m_channels);
}

}  // namespace Vantry::Platform
