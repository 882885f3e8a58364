#pragma once

#include <optional>
#include <span>

#include "platform/Vector2.h"
#include "tween/TweenData.h"
#include "tween/TweenValues.h"
#include "util/Timer.h"

namespace Vantry::Generic {
class CRandom;
}

namespace Vantry::Tween {

// One segment of a tween chain: start and end values, an ease and a drawn delay and duration. A node waits
// (delay timer), then interpolates (lerp timer), then is finished (no timer).
class TweenLerpData {
public:
    TweenLerpData(std::span<const float> start, std::span<const float> end, TweenData tweenData);
    TweenLerpData(const TweenValues& start, const TweenValues& end, TweenData tweenData);
    TweenLerpData(float start, float end, TweenData tweenData);
    TweenLerpData(float start, float end, std::shared_ptr<Generic::TimeData> timeData);
    TweenLerpData(std::span<const float> start, std::span<const float> end, float duration, float delay);
    TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, float duration, float delay);

    // Delays and durations are drawn from `random` when set (it must outlive the node), else from a fresh
    // unpredictable generator per draw.
    void SetRandom(Generic::CRandom* random) { m_random = random; }

    // True while the node is still waiting or interpolating.
    bool Lerping(float dt);
    // Exchanges start and end values in place.
    void Swap();
    // Drops both timers and shows the end values.
    void Done();
    // Back to waiting, showing the start values, with a new delay.
    void Replay();

    const TweenValues& Values() const { return m_values; }
    const TweenValues& Start() const { return m_start; }
    const TweenValues& End() const { return m_end; }
    const TweenData& Data() const { return m_tweenData; }
    bool IsWaiting() const { return m_delayTimer.has_value(); }
    bool IsInterpolating() const { return m_lerpTimer.has_value(); }

private:
    float Draw(Generic::RangeData& range) const;
    void Lerp(float p);

    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;
    std::optional<Chrono::Timer> m_delayTimer;
    TweenValues m_values;
    Generic::CRandom* m_random = nullptr;
};

}  // namespace Vantry::Tween
