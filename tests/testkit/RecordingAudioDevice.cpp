/*
 * Wraps each silent audio source in one that notes the clip's name when it is asked to play, and
 * forwards the calls to the wrapped source. The sources of one device append to a single shared
 * list, which therefore holds their plays in the order of the calls.
 */
#include "testkit/RecordingAudioDevice.h"

#include <algorithm>

namespace Scour::Testing {

using Vantry::Platform::AudioClip;
using Vantry::Platform::IAudioSource;

namespace {

class RecordingSource : public IAudioSource {
public:
    RecordingSource(std::unique_ptr<IAudioSource> inner, std::shared_ptr<std::vector<std::string>> plays)
        : m_inner(std::move(inner)), m_plays(std::move(plays)) {}
    void SetClip(std::shared_ptr<const AudioClip> clip) override { m_inner->SetClip(std::move(clip)); }
    const std::shared_ptr<const AudioClip>& Clip() const override { return m_inner->Clip(); }
    void Play() override {
        // A play without a clip is passed on but not noted. Playing the same clip again adds its
        // name again.
        if (Clip() != nullptr) {
            m_plays->push_back(Clip()->Name());
        }
        m_inner->Play();
    }
    void Stop() override { m_inner->Stop(); }
    bool IsPlaying() const override { return m_inner->IsPlaying(); }
    float Volume() const override { return m_inner->Volume(); }
    void SetVolume(float volume) override { m_inner->SetVolume(volume); }

private:
    std::unique_ptr<IAudioSource> m_inner;
    // Shared ownership keeps the list alive for a source that outlives its device.
    std::shared_ptr<std::vector<std::string>> m_plays;
};

}  // namespace

std::unique_ptr<IAudioSource> RecordingAudioDevice::CreateSource() {
    // The base class is named explicitly; an unqualified call would come back to this override
    // without end.
    return std::make_unique<RecordingSource>(SilentAudioDevice::CreateSource(), m_plays);
}

int RecordingAudioDevice::CountPlays(const std::string& clip) const {
    return static_cast<int>(std::count(m_plays->begin(), m_plays->end(), clip));
}

}  // namespace Scour::Testing
