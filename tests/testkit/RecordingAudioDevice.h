#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"

namespace Scour::Testing {

// A silent device that writes down the name of every clip its players are asked to play, in order.
class RecordingAudioDevice : public Vantry::Platform::SilentAudioDevice {
public:
    std::unique_ptr<Vantry::Platform::IAudioSource> CreateSource() override;
    // Shared with the players, so that it can be read after the device is gone.
    const std::shared_ptr<std::vector<std::string>>& Plays() const { return m_plays; }
    int CountPlays(const std::string& clip) const;

private:
    std::shared_ptr<std::vector<std::string>> m_plays = std::make_shared<std::vector<std::string>>();
};

}  // namespace Scour::Testing
