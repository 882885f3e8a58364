/*
 * Runs one slot position along the chosen axis, giving each node a glide to it; Arrange then
 * advances the glides.
 */
#include "pretend/spatial/CStacker.h"

#include "platform/Node.h"

namespace Vantry::Pretend {

using Platform::Node;
using Platform::Vector2;

CStacker::CStacker(std::span<Node* const> rTransforms, Vector2 startPos, UI::SwipeAxis axis,
                   std::int32_t direction, float spacing, float time) {
    Vector2 p = startPos;
    const bool vertical = axis == UI::SwipeAxis::Vertical;
    const auto dir = static_cast<float>(direction);
    for (Node* n : rTransforms) {
        if (n == nullptr) {
            continue;
        }
        m_units.emplace_back(*n, p, time);
        const Vector2 size = n->Rect().Size();
        if (vertical) {
            // Spacing keeps its own sign whatever the direction: from 0 with direction -1, spacing
            // -5 and heights 40 and 30, the slots are 0, -45 and then -80.
            p.y += dir * size.y + spacing;
        } else {
            p.x += dir * size.x + spacing;
        }
    }
}

void CStacker::Arrange(float dt) {
    for (CAllignable& u : m_units) {
        u.Arrange(dt);
    }
}

}  // namespace Vantry::Pretend
