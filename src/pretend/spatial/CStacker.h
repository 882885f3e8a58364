#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Vector2.h"
#include "pretend/input/SwipeAxis.h"
#include "pretend/spatial/CAllignable.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// A stack in the given order from `startPos` along one axis: each slot is the one before moved by
// `direction` times the earlier node's size along the axis, plus `spacing`.
class CStacker {
public:
    CStacker(std::span<Platform::Node* const> rTransforms, Platform::Vector2 startPos, UI::SwipeAxis axis,
             std::int32_t direction, float spacing, float time);

    void Arrange(float dt);
    void Forget(const Platform::Node& node) { CAllignable::Forget(m_units, node); }

    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Vantry::Pretend
