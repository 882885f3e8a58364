#pragma once

#include <cstdint>
#include <string>

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Audio {

// How a component asks for a sound: which clip, extra repetitions (negative: for ever), fade-in, delay,
// whether to skip it while the clip is playing, or to stop the clip instead.
struct SfxData {
    std::string m_sfxName;
    std::int32_t m_loopCount = 0;
    bool m_isFadeOnPlay = false;
    float m_delay = 0.0f;
    bool m_shouldUnique = false;
    bool m_shouldStop = false;

    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Audio
