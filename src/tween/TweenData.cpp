/*
 * Sets up the type, ease and timing of a tween node. The shorter constructors fill in To and
 * Linear and end in the three-argument one, where a null timing record is replaced by a default
 * one.
 */
#include "tween/TweenData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

namespace {
std::shared_ptr<Generic::TimeData> OrDefault(std::shared_ptr<Generic::TimeData> time) {
    return time ? std::move(time) : std::make_shared<Generic::TimeData>();
}
}  // namespace

TweenData::TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<Generic::TimeData> timeData)
    : m_tweenType(tweenType), m_easeType(easeType), m_timeData(OrDefault(std::move(timeData))) {}

TweenData::TweenData(Easing easeType, std::shared_ptr<Generic::TimeData> timeData)
    : TweenData(TweenType::To, easeType, std::move(timeData)) {}

TweenData::TweenData(std::shared_ptr<Generic::TimeData> timeData)
    : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}

void TweenData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenType", m_tweenType);
    v.Field("m_easeType", m_easeType);
    // Visits the shared record itself, so the visitor reaches the timing of every copy that shares
    // it.
    v.Field("m_timeData", *m_timeData);
}

}  // namespace Vantry::Tween
