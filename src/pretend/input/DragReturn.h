#pragma once

#include <functional>
#include <memory>

#include "platform/Vector2.h"

namespace Vantry::Platform {
class Node;
}
namespace Vantry::Tween {
class CTweenMove;
}

namespace Vantry::Pretend {

class PtdObject;

// Where a dragged object started (parent object, parent node and anchored position there) and the tween
// that takes it back. The node is kept apart from the parent object because tools are often parked in plain
// nodes inside their parent object, or in none at all.
class DragReturn {
public:
    DragReturn();
    ~DragReturn();
    DragReturn(const DragReturn&) = delete;
    DragReturn& operator=(const DragReturn&) = delete;

    void Record(const PtdObject& owner);
    // Back under the origin node and parent object, keeping the place on screen.
    void Reparent(PtdObject& owner) const;
    // Moves the owner to the origin position over `duration` seconds, replacing a running return, and marks
    // the owner in action until it arrives. `onArrive` runs when the tween completes.
    void Start(PtdObject& owner, float duration, std::function<void()> onArrive);
    // Advances a running return; on arrival it is dropped and the owner is free again.
    void Update(PtdObject& owner, float dt);
    // The origin parent or node goes when it lies on a node about to be freed.
    void ForgetNode(const Platform::Node& node);

    bool IsReturning() const { return m_tween != nullptr; }
    PtdObject* OriginParent() const { return m_originParent; }
    Platform::Node* OriginNode() const { return m_originNode; }
    Platform::Vector2 OriginPos() const { return m_originPos; }

private:
    PtdObject* m_originParent = nullptr;
    Platform::Node* m_originNode = nullptr;
    Platform::Vector2 m_originPos;
    std::unique_ptr<Tween::CTweenMove> m_tween;
    std::function<void()> m_onArrive;
};

}  // namespace Vantry::Pretend
