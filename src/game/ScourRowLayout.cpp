/*
 * Gathers the active children in their order under the node, then places each by its index so that
 * the middle of the line falls on zero.
 */
#include "game/ScourRowLayout.h"

#include <memory>
#include <vector>

#include "platform/Node.h"

namespace Ostrel::Cleaning {

void ScourRowLayout::Arrange() {
    std::vector<Vantry::Platform::Node*> shown;
    for (const std::unique_ptr<Vantry::Platform::Node>& child : GetNode().Children()) {
        if (child->IsActiveSelf()) {
            shown.push_back(child.get());
        }
    }
    // The empty case is split off because size() - 1 is unsigned and would wrap round. Three
    // children at a spacing of 100 land at -100, 0 and 100; a single child lands at 0.
    const float first = -0.5f * m_spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        const float along = first + m_spacing * static_cast<float>(i);
        // Screen y grows upwards: a column runs from the top down.
        shown[i]->Rect().SetAnchoredPosition(m_axis == Vantry::UI::SwipeAxis::Horizontal
                                                 ? Vantry::Platform::Vector2(along, 0.0f)
                                                 : Vantry::Platform::Vector2(0.0f, -along));
    }
}

}  // namespace Ostrel::Cleaning
