#pragma once

#include <vector>

#include "platform/Vector2.h"
#include "util/Timer.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// One child's glide from where it stood when the glide was made to its slot, over `time` seconds. Every
// call sets the position, also after the glide has ended, so the child stays pinned to its slot.
class CAllignable {
public:
    using Vector2 = Platform::Vector2;

    // A negative or non-finite time is no time: the child goes straight to its slot.
    CAllignable(Platform::Node& rt, Vector2 end, float time);

    void Arrange(float dt);
    // Drops the glides of `node` (a node that is freed).
    static void Forget(std::vector<CAllignable>& units, const Platform::Node& node);
    // Share of the glide done, in [0, 1].
    float Fraction() const;

    Platform::Node* m_rectTransform;
    Vector2 m_start;
    Vector2 m_end;
    Chrono::Timer m_timer;
};

}  // namespace Vantry::Pretend
