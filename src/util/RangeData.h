#pragma once

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Generic {

class CRandom;

// A random range of seconds. The bounds are clamped into [0, 1000] once, on the first draw.
struct RangeData {
    static constexpr float kLowest = 0.0f;
    static constexpr float kHighest = 1000.0f;

    float m_min = 0.0f;
    float m_max = 0.0f;
    bool m_hasClamped = false;

    RangeData() = default;
    explicit RangeData(float def) : m_min(def), m_max(def) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    // A value in [min, max), or max when the bounds are (about) equal. Uses a fresh unpredictable generator.
    float GetRand();
    // The same with the caller's generator.
    float GetRand(CRandom& random);
    // Clamps the bounds unless already done.
    void ClampOnce();

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Generic
