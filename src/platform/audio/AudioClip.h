#pragma once

#include <string>

namespace Vantry::Platform {

// A sound loaded once by name; each device keeps its own samples behind it.
class AudioClip {
public:
    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_name; }
    // Seconds.
    float Length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

}  // namespace Vantry::Platform
