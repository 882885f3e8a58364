#pragma once

#include "platform/Vector2.h"

namespace Vantry::Pretend {

struct Constants {
    // The smallest width and height, in layout units, of a resizable touch area.
    static constexpr Platform::Vector2 TapAreaThreshold{50.0f, 50.0f};
};

}  // namespace Vantry::Pretend
