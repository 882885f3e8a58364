#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A screen-capture pattern; held by no component of this game.
class ScreenCaptureEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
