#pragma once

#include "platform/Rect.h"

namespace Vantry::Generic {

// Rectangles whose (x, y) is the centre.
class RectExt {
public:
    // Overlap in which touching edges count.
    static bool Intersects(const Platform::Rect& r1, const Platform::Rect& r2);
};

}  // namespace Vantry::Generic
