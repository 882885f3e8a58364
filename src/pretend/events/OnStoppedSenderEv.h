#pragma once

#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Sent by the tweens controller once its reset is complete.
class OnStoppedSenderEv : public BaseSenderEv {
public:
    OnStoppedSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit OnStoppedSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

}  // namespace Vantry::Pretend
