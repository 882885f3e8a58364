/*
 * Imitates playback by counting time alone. A source writes its clip and play state into a
 * Playhead, and Advance moves the playing ones forward until their clip's length is reached. The
 * source owns the Playhead and the device only watches it through a weak pointer, so the entry
 * expires with the source.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <algorithm>

#include "platform/Resources.h"
#include "platform/audio/WavInfo.h"

namespace Vantry::Platform {

namespace {

class SilentSource : public IAudioSource {
public:
    explicit SilentSource(std::shared_ptr<SilentAudioDevice::Playhead> head) : m_head(std::move(head)) {}

    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        m_head->clip = std::move(clip);
        Stop();
    }
    const std::shared_ptr<const AudioClip>& Clip() const override { return m_head->clip; }
    void Play() override {
        m_head->elapsed = 0.0f;
        // Playing implies a clip of some length. Advance depends on this when it reads the clip's
        // length without a null check.
        m_head->playing = m_head->clip != nullptr && m_head->clip->Length() > 0.0f;
    }
    void Stop() override {
        m_head->playing = false;
        m_head->elapsed = 0.0f;
    }
    bool IsPlaying() const override { return m_head->playing; }
    float Volume() const override { return m_head->volume; }
    void SetVolume(float volume) override { m_head->volume = std::clamp(volume, 0.0f, 1.0f); }

private:
    std::shared_ptr<SilentAudioDevice::Playhead> m_head;
};

}  // namespace

std::shared_ptr<const AudioClip> SilentAudioDevice::LoadClip(const Resources& resources,
                                                             const std::string& folder,
                                                             const std::string& name) {
    const auto file = resources.Find(folder + "/" + name + ".wav");
    if (file.empty()) {
        return nullptr;
    }
    const auto info = WavInfo::Read(file);
    if (!info) {
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, info->length);
}

std::unique_ptr<IAudioSource> SilentAudioDevice::CreateSource() {
    auto head = std::make_shared<Playhead>();
    // Clears out the playheads of destroyed sources, so the list stays near the number of living
    // ones.
    std::erase_if(m_playheads, [](const auto& w) { return w.expired(); });
    m_playheads.push_back(head);
    return std::make_unique<SilentSource>(std::move(head));
}

void SilentAudioDevice::Advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) {
        return;
    }
    for (const auto& weak : m_playheads) {
        const auto head = weak.lock();
        if (!head || !head->playing) {
            continue;
        }
        head->elapsed += dt;
        // A 1-second clip advanced by 0.5 twice is still playing at 0.5 and stops at 1.0. Reaching
        // the length exactly counts as the end.
        if (head->elapsed >= head->clip->Length()) {
            head->playing = false;
        }
    }
}

}  // namespace Vantry::Platform
