/*
 * Tests a ground area against the path of a falling object's last step, both measured against the
 * root of the tree.
 */
#include "pretend/spatial/PtdGroundable.h"

#include "platform/Node.h"
#include "pretend/spatial/IGravityable.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

bool PtdGroundable::IsGrounded(const IGravityable& gravityable) const {
    // Without an area nothing lands here; the empty rectangle from GroundRect is never tested.
    return m_groundArea != nullptr && Generic::RectExt::Intersects(GroundRect(), gravityable.FallBound());
}

Platform::Rect PtdGroundable::GroundRect() const {
    return m_groundArea != nullptr ? Generic::RectTransformExtensions::RectAgainstRoot(*m_groundArea)
                                   : Platform::Rect{};
}

}  // namespace Vantry::Pretend
