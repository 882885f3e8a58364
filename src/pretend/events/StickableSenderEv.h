#pragma once

#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Sent by a stickable once its object is stuck.
class StickableSenderEv : public BaseSenderEv {
public:
    StickableSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit StickableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

}  // namespace Vantry::Pretend
