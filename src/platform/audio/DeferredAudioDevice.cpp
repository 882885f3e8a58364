/*
 * Records clips and players until Open creates the real device, then carries the requests over to
 * it. The device keeps only weak references to both, so whatever its users have dropped by then is
 * skipped. Open loads the clips before it attaches the players, because a player needs the
 * device's version of its clip. From then on calls go through to the opened device, while each
 * player still keeps its own clip and volume for the getters.
 */
#include "platform/audio/DeferredAudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/Resources.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/WavInfo.h"

namespace Vantry::Platform {

// A clip loaded before the device opened: its length from the file, its samples from the device later.
class DeferredAudioDevice::Clip : public AudioClip {
public:
    // The roots are held by value, so the clip does not need the caller's Resources to live until
    // Open.
    Clip(std::string name, float length, std::vector<std::filesystem::path> roots, std::string folder)
        : AudioClip(std::move(name), length), m_roots(std::move(roots)), m_folder(std::move(folder)) {}

    void LoadFrom(IAudioDevice& device) { m_loaded = device.LoadClip(Resources(m_roots), m_folder, Name()); }
    // What a player of the open device plays for `clip`.
    static std::shared_ptr<const AudioClip> Loaded(const std::shared_ptr<const AudioClip>& clip) {
        // The cast fails for null and for clips the open device loaded itself; both are passed on
        // unchanged.
        const auto* deferred = dynamic_cast<const Clip*>(clip.get());
        return deferred != nullptr ? deferred->m_loaded : clip;
    }

private:
    std::vector<std::filesystem::path> m_roots;
    std::string m_folder;
    std::shared_ptr<const AudioClip> m_loaded;
};

// What a player was asked for, and once the device is open the device's own player.
struct DeferredAudioDevice::Player {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool playing = false;
    std::unique_ptr<IAudioSource> open;

    void Attach(IAudioDevice& device) {
        // Play must come last, since setting a clip stops what was playing.
        open = device.CreateSource();
        open->SetVolume(volume);
        open->SetClip(Clip::Loaded(clip));
        // The waiting play is used up here. It starts the clip from its beginning, however long
        // the player has been waiting.
        if (std::exchange(playing, false)) {
            open->Play();
        }
    }
};

namespace {

class DeferredSource : public IAudioSource {
public:
    explicit DeferredSource(std::shared_ptr<DeferredAudioDevice::Player> player)
        : m_player(std::move(player)) {}

    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        m_player->playing = false;
        if (m_player->open) {
            // The device's player gets its clip before the move below empties the parameter.
            m_player->open->SetClip(DeferredAudioDevice::Clip::Loaded(clip));
        }
        m_player->clip = std::move(clip);
    }
    const std::shared_ptr<const AudioClip>& Clip() const override { return m_player->clip; }
    void Play() override {
        if (m_player->open) {
            m_player->open->Play();
        } else {
            // Follows the rule that playing without a clip does nothing, so such a player does not
            // start later when the device opens.
            m_player->playing = m_player->clip != nullptr;
        }
    }
    void Stop() override {
        m_player->playing = false;
        if (m_player->open) {
            m_player->open->Stop();
        }
    }
    bool IsPlaying() const override {
        return m_player->open ? m_player->open->IsPlaying() : m_player->playing;
    }
    float Volume() const override { return m_player->volume; }
    void SetVolume(float volume) override {
        // Clamped here so that Volume gives the final value even before the device opens: 1.4 is
        // stored as 1.0.
        m_player->volume = std::clamp(volume, 0.0f, 1.0f);
        if (m_player->open) {
            m_player->open->SetVolume(m_player->volume);
        }
    }

private:
    std::shared_ptr<DeferredAudioDevice::Player> m_player;
};

}  // namespace

DeferredAudioDevice::DeferredAudioDevice(Opener open) : m_open(std::move(open)) {}

DeferredAudioDevice::~DeferredAudioDevice() = default;

void DeferredAudioDevice::Open() {
    if (m_device != nullptr) {
        return;
    }
    // An empty opener is tested first because calling an empty std::function throws.
    m_device = m_open ? m_open() : nullptr;
    if (m_device == nullptr) {
        m_device = std::make_unique<SilentAudioDevice>();
    }
    // Must run before the players are attached: until LoadFrom has run, Clip::Loaded gives null
    // for a deferred clip and its player would get nothing to play.
    for (const auto& weak : m_clips) {
        if (const auto clip = weak.lock()) {
            clip->LoadFrom(*m_device);
        }
    }
    m_clips.clear();
    for (const auto& weak : m_players) {
        if (const auto player = weak.lock()) {
            player->Attach(*m_device);
        }
    }
    m_players.clear();
}

std::shared_ptr<const AudioClip> DeferredAudioDevice::LoadClip(const Resources& resources,
                                                               const std::string& folder,
                                                               const std::string& name) {
    if (m_device != nullptr) {
        return m_device->LoadClip(resources, folder, name);
    }
    // Missing or unreadable now is missing then: the caller learns it at once, as from any device.
    const auto file = resources.Find(folder + "/" + name + ".wav");
    const auto info = file.empty() ? std::nullopt : WavInfo::Read(file);
    if (!info) {
        return nullptr;
    }
    auto clip = std::make_shared<Clip>(name, info->length, resources.Roots(), folder);
    // Dropped clips are removed on each load, so the list does not keep growing if the device is
    // opened late.
    std::erase_if(m_clips, [](const auto& w) { return w.expired(); });
    m_clips.push_back(clip);
    return clip;
}

std::unique_ptr<IAudioSource> DeferredAudioDevice::CreateSource() {
    auto player = std::make_shared<Player>();
    if (m_device != nullptr) {
        player->Attach(*m_device);
    } else {
        std::erase_if(m_players, [](const auto& w) { return w.expired(); });
        m_players.push_back(player);
    }
    // The source holds the lasting reference to the player, so a source destroyed before Open
    // leaves only an expired entry behind.
    return std::make_unique<DeferredSource>(std::move(player));
}

void DeferredAudioDevice::Advance(float dt) {
    // Time before the opening is not counted: a player waiting with a 3-second clip goes on
    // counting as playing, even after 5 seconds.
    if (m_device != nullptr) {
        m_device->Advance(dt);
    }
}

bool DeferredAudioDevice::IsAudible() const {
    return m_device == nullptr || m_device->IsAudible();
}

}  // namespace Vantry::Platform
