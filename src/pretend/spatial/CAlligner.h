#pragma once

#include <span>
#include <vector>

#include "pretend/spatial/CAllignable.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// A row centred on x = 0 with every node's bottom edge on y = 0, ordered by where the nodes stand (left to
// right); nodes standing at the same x keep their given order.
class CAlligner {
public:
    CAlligner(std::span<Platform::Node* const> rTransforms, float time, float spacing);

    void Arrange(float dt);
    void Forget(const Platform::Node& node) { CAllignable::Forget(m_units, node); }
    // Half the node's height: the slot height that puts its bottom edge on y = 0.
    static float GetY(const Platform::Node& rt);

    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Vantry::Pretend
