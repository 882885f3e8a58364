/*
 * Moves a list of values from start to end: first a delay, then an eased run, each with a length
 * drawn from the timing ranges. Replay sets the values to the start and arms the delay timer;
 * Lerping then advances whichever timer is set and returns true until the run is over. The call
 * that ends the run leaves the values where the last step put them; Done is what copies the end
 * values. Swap followed by Replay runs it backwards.
 */
#include "tween/TweenLerpData.h"

#include <algorithm>

#include "tween/CEasings.h"
#include "util/CRandom.h"
#include "util/FloatCompare.h"

namespace Vantry::Tween {

namespace {
std::shared_ptr<Generic::TimeData> Fixed(float duration, float delay) {
    return std::make_shared<Generic::TimeData>(duration, delay);
}
}  // namespace

TweenLerpData::TweenLerpData(std::span<const float> start, std::span<const float> end, TweenData tweenData)
    : TweenLerpData(TweenValues(start), TweenValues(end), std::move(tweenData)) {}

TweenLerpData::TweenLerpData(const TweenValues& start, const TweenValues& end, TweenData tweenData)
    : m_start(start), m_end(end), m_tweenData(std::move(tweenData)) {
    // Both ends have the same length, so Lerp and Swap never read past either.
    const std::size_t n = std::min(m_start.Size(), m_end.Size());
    m_start.Resize(n);
    m_end.Resize(n);
    // Comes last, as it copies the trimmed start and draws the delay from m_tweenData.
    Replay();
}

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<Generic::TimeData> timeData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, TweenData(std::move(timeData))) {}

TweenLerpData::TweenLerpData(std::span<const float> start, std::span<const float> end, float duration,
                             float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), TweenData(Fixed(duration, delay))) {}

TweenLerpData::TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay)
    : TweenLerpData(TweenValues{start.x, start.y}, TweenValues{end.x, end.y},
                    TweenData(Fixed(duration, delay))) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, TweenData(Fixed(duration, delay))) {}

float TweenLerpData::Draw(Generic::RangeData& range) const {
    if (m_random != nullptr) {
        return range.GetRand(*m_random);
    }
    // A fixed time needs no generator; seeding a fresh one costs a system call.
    range.ClampOnce();
    if (Generic::Approximately(range.m_min, range.m_max)) {
        return range.m_max;
    }
    return range.GetRand();
}

bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) {
        // Even a zero delay uses up one call, so the values change on the second call after Replay
        // at the earliest.
        if (m_delayTimer->UpdateTimer(dt)) {
            return true;
        }
        // The time left over from the delay is not carried into the run: this update changes nothing.
        m_lerpTimer.emplace(Draw(m_tweenData.Time().m_duration));
        m_delayTimer.reset();
        return true;
    }
    if (!m_lerpTimer) {
        return false;
    }
    m_lerpTimer->UpdateTimer(dt);
    const float duration = m_lerpTimer->Data().Max();
    // A zero duration is over on its first advance, whatever dt is (0 / 0 must never reach an object).
    const float p = duration > 0.0f ? m_lerpTimer->GetCurrentTime() / duration : 2.0f;
    // A p of exactly 1 still eases and counts as running; the 2.0 above ends a zero-length run at
    // once.
    if (p > 1.0f) {
        m_lerpTimer.reset();
        return false;
    }
    Lerp(p);
    return true;
}

void TweenLerpData::Lerp(float p) {
    // Clamped, so an ease that overshoots is cut off at the ends. With e = 0.25, a run from 10 to
    // 20 gives 12.5.
    const float e = std::clamp(CEasings::GetEasing(p, m_tweenData.m_easeType), 0.0f, 1.0f);
    for (std::size_t i = 0; i < m_values.Size(); ++i) {
        m_values[i] = m_start[i] + (m_end[i] - m_start[i]) * e;
    }
}

// Touches neither the current values nor the timers; a run under way uses the new ends from its
// next step.
void TweenLerpData::Swap() {
    for (std::size_t i = 0; i < m_start.Size(); ++i) {
        std::swap(m_start[i], m_end[i]);
    }
}

// With both timers empty, Lerping returns false until Replay.
void TweenLerpData::Done() {
    m_lerpTimer.reset();
    m_delayTimer.reset();
    m_values = m_end;
}

void TweenLerpData::Replay() {
    m_values = m_start;
    m_lerpTimer.reset();
    // Drawn anew on each replay; the duration is drawn only when the delay ends.
    m_delayTimer.emplace(Draw(m_tweenData.Time().m_delay));
}

}  // namespace Vantry::Tween
