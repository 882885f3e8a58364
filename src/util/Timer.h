#pragma once

#include "util/TimerData.h"

namespace Vantry::Chrono {

// A count-up timer advanced by its owner with the frame time. It never stops by itself: the first false
// from UpdateTimer is the end.
class Timer {
public:
    explicit Timer(float max) : m_data(max) {}
    explicit Timer(int max) : m_data(static_cast<float>(max)) {}
    // Takes a copy; the record passed in is never changed.
    explicit Timer(const TimerData& timerData) : m_data(timerData) {}

    // True while the elapsed time is within the length.
    bool UpdateTimer(float dT) {
        m_data.SetCur(m_data.Cur() + m_data.Multiplier() * dT);
        return m_data.Cur() <= m_data.Max();
    }
    void Reset() { m_data.SetCur(0.0f); }
    // More time left: moves the elapsed time back, kept within [0, length].
    void AddTime(float time);
    float GetCurrentTime() const { return m_data.Cur(); }
    float GetDeltaTime() const { return m_data.Max() - m_data.Cur(); }
    // Above 1 once passed. A zero length not yet advanced counts as complete rather than 0/0.
    float GetPercentage() const {
        if (m_data.Max() == 0.0f && m_data.Cur() == 0.0f) {
            return 1.0f;
        }
        return m_data.Cur() / m_data.Max();
    }
    const TimerData& Data() const { return m_data; }

private:
    TimerData m_data;
};

}  // namespace Vantry::Chrono
