#pragma once

#include <cstdint>

#include "tween/TweenValues.h"

namespace Vantry::Tween {

// Carries values between a lerper and a tween target, with the index of the node that is running. Each data
// kind derives from it only to pick which property a target reads and writes.
class ITweenTargetData {
public:
    virtual ~ITweenTargetData() = default;

    TweenValues TargetData;
    std::int32_t CurIdx = 0;
};

}  // namespace Vantry::Tween
