#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace Vantry::Platform {

// One player: plays a single clip at a time, once, from its start.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    // Setting a clip, or none, stops what was playing.
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual const std::shared_ptr<const AudioClip>& Clip() const = 0;
    // Starts the clip from its beginning; nothing without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // True from Play until the clip ends or is stopped.
    virtual bool IsPlaying() const = 0;
    // 0..1; values outside are clamped.
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

}  // namespace Vantry::Platform
