#pragma once

namespace Vantry::Chrono {

// The numbers of a count-up timer, kept apart so a timer's state can be copied.
class TimerData {
public:
    explicit TimerData(float max) : m_max(max) {}
    TimerData(float max, float multiplier) : m_max(max), m_multiplier(multiplier) {}

    float Max() const { return m_max; }
    void SetMax(float max) { m_max = max; }
    float Cur() const { return m_cur; }
    void SetCur(float cur) { m_cur = cur; }
    float Multiplier() const { return m_multiplier; }
    void SetMultiplier(float multiplier) { m_multiplier = multiplier; }

private:
    float m_max;
    float m_cur = 0.0f;
    float m_multiplier = 1.0f;
};

}  // namespace Vantry::Chrono
