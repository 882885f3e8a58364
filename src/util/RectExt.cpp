/*
 * Tests two centred rectangles for overlap by comparing their edges, half a size from the centre,
 * on both axes. Widths of 2 centred at 0 and 2 meet at 1 and count.
 */
#include "util/RectExt.h"

namespace Vantry::Generic {

bool RectExt::Intersects(const Platform::Rect& r1, const Platform::Rect& r2) {
    return r1.x - r1.width / 2.0f <= r2.x + r2.width / 2.0f &&
           r1.x + r1.width / 2.0f >= r2.x - r2.width / 2.0f &&
           r1.y + r1.height / 2.0f >= r2.y - r2.height / 2.0f &&
           r1.y - r1.height / 2.0f <= r2.y + r2.height / 2.0f;
}

}  // namespace Vantry::Generic
