#pragma once

// Event records that start and stop tweens and announce their end.

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Sent when the tweens of a visual reaction complete or are stopped.
class TweenSenderEv : public BaseSenderEv {
public:
    TweenSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit TweenSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

// Sent by the tweens controller once its reset is complete.
class OnStoppedSenderEv : public BaseSenderEv {
public:
    OnStoppedSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit OnStoppedSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

// Stops and resets the tweens controller; `m_onStoppedEv` is sent when done.
class TweensStopEvent : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_onStoppedEv", m_onStoppedEv);
    }

    OnStoppedSenderEv m_onStoppedEv;
};

}  // namespace Vantry::Pretend
