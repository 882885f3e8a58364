/*
 * Remembers where a dragged object came from and later tweens it back there. Record has to run
 * before the drag changes the parent or position; Reparent and Start then use what it stored.
 * Update must be called each frame, since it alone advances the tween, frees the owner and reports
 * the arrival.
 */
#include "pretend/input/DragReturn.h"

#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "tween/CTweenMove.h"

namespace Vantry::Pretend {

DragReturn::DragReturn() = default;
DragReturn::~DragReturn() = default;

void DragReturn::Record(const PtdObject& owner) {
    m_originParent = owner.Parent();
    m_originNode = owner.GetNode().Parent();
    m_originPos = owner.RootTransform().AnchoredPosition();
}

void DragReturn::Reparent(PtdObject& owner) const {
    owner.SetParent(m_originParent);
    Platform::Node& node = owner.GetNode();
    // Setting the parent object may leave the node elsewhere than the node it was parked in, so
    // this comes second.
    if (m_originNode != nullptr && node.Parent() != m_originNode) {
        node.SetParent(m_originNode, true);
    }
}

void DragReturn::ForgetNode(const Platform::Node& node) {
    if (m_originNode == &node) {
        m_originNode = nullptr;
    }
    if (m_originParent != nullptr && &m_originParent->GetNode() == &node) {
        m_originParent = nullptr;
    }
}

void DragReturn::Start(PtdObject& owner, float duration, std::function<void()> onArrive) {
    owner.SetInAction(true);
    // The target was read under the origin node, so it marks the same place only once the owner is
    // back there.
    m_tween = std::make_unique<Tween::CTweenMove>(&owner.GetNode(), m_originPos, duration,
                                                  Tween::Easing::Linear, Tween::TargetType::RectTransform);
    m_tween->Start();
    m_onArrive = std::move(onArrive);
}

void DragReturn::Update(PtdObject& owner, float dt) {
    if (!m_tween) {
        return;
    }
    if (m_tween->UpdateTween(dt)) {
        return;
    }
    // Taken out first: the arrival call may start the next return.
    std::unique_ptr<Tween::CTweenMove> finished = std::move(m_tween);
    std::function<void()> onArrive = std::move(m_onArrive);
    m_onArrive = nullptr;
    // Cleared before the callback, because a return started inside it marks the owner in action
    // again.
    owner.SetInAction(false);
    if (onArrive) {
        onArrive();
    }
}

}  // namespace Vantry::Pretend
