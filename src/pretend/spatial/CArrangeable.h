#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector2.h"
#include "pretend/spatial/IArrangeable.h"

namespace Vantry::Generic {

// A row whose members are dragged among each other: a member that is dragged past a neighbour swaps places
// with it, and members glide to their places from the row's left edge.
class CArrangeable {
public:
    using Vector2 = Platform::Vector2;

    // The row starts at the left edge of the first member as it stands now; an empty row at (0, 0).
    explicit CArrangeable(std::vector<IArrangeable*> units);

    // Advances every gliding member; a glide that is done puts its member exactly on its place.
    void UpdateArrangeable(float dt);
    // Call while `unit` is being moved: swaps it with a neighbour it has passed.
    void OnArrangeStart(IArrangeable& unit);
    // The released member glides to its place.
    void OnArrangeEnd(IArrangeable& unit);
    // The centre of place `idx` of the row.
    Vector2 GetToPos(std::int32_t idx) const;

    const std::vector<IArrangeable*>& Units() const { return m_arrangeUnits; }
    Vector2 AnchorPos() const { return m_anchorPos; }

    // Share of a glide done per second.
    static constexpr float kGlideRate = 2.0f;

private:
    IArrangeable* UnitAt(std::int32_t index) const;

    std::vector<IArrangeable*> m_arrangeUnits;
    Vector2 m_anchorPos;
};

}  // namespace Vantry::Generic
