#pragma once

#include <span>

#include "platform/Vector2.h"
#include "util/CPathwayable.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// One node walking a path, starting from the point of the path nearest to where it stands.
class MovableUnit {
public:
    MovableUnit(Platform::Node& rt, std::span<const Platform::Vector2> points, float speed, bool shouldLoop);

    // A path of fewer than two points, a speed that is not above 0, or a frame without time, moves nothing.
    // At the end a looping unit starts again from the first point on its next move; another one stays where
    // it is.
    void Move(float dt);

    Platform::Node* m_rectTransform;
    Generic::CPathwayable m_pathway;
    bool m_shouldLoop;

private:
    // A path walked at no pace (or backwards) would count every segment as run off at once and make the
    // node hop from point to point each frame.
    bool m_hasPace;
};

}  // namespace Vantry::Pretend
