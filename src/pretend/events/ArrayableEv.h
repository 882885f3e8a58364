#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A key or value pattern of an arrayable.
class ArrayableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
