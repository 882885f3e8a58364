#pragma once

#include <memory>

#include "tween/Easing.h"
#include "tween/TweenType.h"
#include "util/TimeData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// Ease, type and timing of one tween node. Copies share the timing record, so its ranges are clamped once
// for every node built from it.
struct TweenData {
    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<Generic::TimeData> m_timeData = std::make_shared<Generic::TimeData>();

    TweenData() = default;
    TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<Generic::TimeData> timeData);
    TweenData(Easing easeType, std::shared_ptr<Generic::TimeData> timeData);
    explicit TweenData(std::shared_ptr<Generic::TimeData> timeData);

    Generic::TimeData& Time() const { return *m_timeData; }

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
