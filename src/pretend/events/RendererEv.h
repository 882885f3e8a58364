#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A flush pattern of a drawing surface.
class RendererEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
