#pragma once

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

}  // namespace Vantry::Pretend
