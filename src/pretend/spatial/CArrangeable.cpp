/*
 * Keeps a row of borrowed members in index order while one of them is dragged, and moves the
 * others to their places. OnArrangeStart swaps indices and marks the passed neighbour as gliding,
 * OnArrangeEnd does the same marking for the released member, and UpdateArrangeable carries out
 * the glides. The glide state lives in the members, which must outlive the row.
 */
#include "pretend/spatial/CArrangeable.h"

#include <algorithm>

#include "platform/Node.h"

namespace Vantry::Generic {

namespace {
Platform::Vector2 PosOf(const IArrangeable& u) {
    return u.ArrangeTransform().Rect().AnchoredPosition();
}
float WidthOf(const IArrangeable& u) {
    return u.ArrangeTransform().Rect().Size().x;
}
}  // namespace

CArrangeable::CArrangeable(std::vector<IArrangeable*> units) {
    for (IArrangeable* u : units) {
        if (u != nullptr) {
            m_arrangeUnits.push_back(u);
        }
    }
    if (!m_arrangeUnits.empty()) {
        const IArrangeable& first = *m_arrangeUnits.front();
        const Vector2 p = PosOf(first);
        m_anchorPos = {p.x - WidthOf(first) / 2.0f, p.y};
    }
}

// Widths are summed in list order, so a place is right while that order follows the arrange
// indices. With the anchor at 0 and widths 100 and 60, place 1 is centred at 100 + 30 = 130. A
// negative index gives the row's left edge, one past the end its right edge.
CArrangeable::Vector2 CArrangeable::GetToPos(std::int32_t idx) const {
    float x = m_anchorPos.x;
    const auto count = static_cast<std::int32_t>(m_arrangeUnits.size());
    for (std::int32_t i = 0; i < idx && i < count; ++i) {
        x += WidthOf(*m_arrangeUnits[static_cast<size_t>(i)]);
    }
    if (idx >= 0 && idx < count) {
        x += WidthOf(*m_arrangeUnits[static_cast<size_t>(idx)]) / 2.0f;
    }
    return {x, m_anchorPos.y};
}

IArrangeable* CArrangeable::UnitAt(std::int32_t index) const {
    for (IArrangeable* u : m_arrangeUnits) {
        if (u->ArrangeIndex() == index) {
            return u;
        }
    }
    return nullptr;
}

void CArrangeable::OnArrangeStart(IArrangeable& unit) {
    const std::int32_t idx = unit.ArrangeIndex();
    const auto count = static_cast<std::int32_t>(m_arrangeUnits.size());
    for (const std::int32_t n : {idx - 1, idx + 1}) {
        if (n < 0 || n >= count) {
            continue;
        }
        IArrangeable* other = UnitAt(n);
        // A neighbour in mid-glide is left out, so its passing position never decides a swap.
        if (other == nullptr || other == &unit || other->IsArranging()) {
            continue;
        }
        const float ux = PosOf(unit).x;
        const float ox = PosOf(*other).x;
        // Read again for each neighbour, because a swap with the left one has already changed the
        // unit's index.
        const std::int32_t mine = unit.ArrangeIndex();
        const std::int32_t theirs = other->ArrangeIndex();
        if ((ux > ox && mine < theirs) || (ux < ox && mine > theirs)) {
            unit.SetArrangeIndex(theirs);
            other->SetArrangeIndex(mine);
            other->SetIsArranging(true);
        }
    }
    // GetToPos adds up widths in list order, so the list has to follow the swapped indices.
    std::stable_sort(
        m_arrangeUnits.begin(), m_arrangeUnits.end(),
        [](const IArrangeable* a, const IArrangeable* b) { return a->ArrangeIndex() < b->ArrangeIndex(); });
}

void CArrangeable::OnArrangeEnd(IArrangeable& unit) {
    unit.SetIsArranging(true);
}

void CArrangeable::UpdateArrangeable(float dt) {
    for (IArrangeable* u : m_arrangeUnits) {
        if (!u->IsArranging()) {
            continue;
        }
        const float delta = u->DeltaArrange() + kGlideRate * dt;
        const Vector2 to = GetToPos(u->ArrangeIndex());
        Platform::LayoutRect& rt = u->ArrangeTransform().Rect();
        if (delta >= 1.0f) {
            // The last step lands on the place itself, not one step short of it.
            rt.SetAnchoredPosition(to);
            // Share and flag are cleared together, so the member's next glide starts from 0.
            u->SetIsArranging(false);
            u->SetDeltaArrange(0.0f);
            continue;
        }
        u->SetDeltaArrange(delta);
        // Interpolates from the current position, not from the glide's start, so the steps
        // compound: shares of 0.2, 0.4 and 0.6 leave 0.8 * 0.6 * 0.4 = 0.192 of the way.
        rt.SetAnchoredPosition(Vector2::Lerp(rt.AnchoredPosition(), to, delta));
    }
}

}  // namespace Vantry::Generic
