#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A next or previous pattern of a sequence.
class SequentialEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
