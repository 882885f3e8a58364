#pragma once

#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Sent by a pool.
class PoolableSenderEv : public BaseSenderEv {
public:
    PoolableSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PoolableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

}  // namespace Vantry::Pretend
