/*
 * Fits the target's rectangle to the reference's current size, applying the minimum to width and
 * height separately.
 */
#include "pretend/ResizeableImage.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/Constants.h"

namespace Vantry::Pretend {

void ResizeableImage::Resize() const {
    if (m_reference == nullptr || m_target == nullptr || m_reference->GetImage() == nullptr ||
        m_target->GetImage() == nullptr) {
        return;
    }
    const Platform::Vector2 size = m_reference->Rect().Size();
    // With a threshold of 100 by 100, a 40 by 250 reference would give 100 by 250.
    m_target->Rect().SetSize(
        {std::max(size.x, Constants::TapAreaThreshold.x), std::max(size.y, Constants::TapAreaThreshold.y)});
}

}  // namespace Vantry::Pretend
