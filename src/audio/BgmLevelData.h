#pragma once

#include <cstdint>
#include <string>

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Audio {

// One entry of a music playlist. `m_fadeSpeed` is used as the entry's start delay in seconds.
struct BgmLevelData {
    std::string m_name;
    std::int32_t m_loopCount = 0;
    bool m_isFadeOnStart = false;
    float m_fadeSpeed = 0.0f;

    BgmLevelData() = default;
    BgmLevelData(std::string name, std::int32_t loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)),
          m_loopCount(loopCount),
          m_isFadeOnStart(isFadeOnStart),
          m_fadeSpeed(fadeSpeed) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Audio
