#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A pattern of a pool.
class PoolableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
