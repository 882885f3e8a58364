#include "pretend/spatial/PtdStickable.h"

#include <cmath>
#include <utility>

#include "platform/Affine2D.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/spatial/ICollider.h"
#include "tween/CTweenMove.h"
#include "tween/TargetType.h"

namespace Vantry::Pretend {

using Platform::Node;
using Platform::Vector2;

namespace {

constexpr float kNoDuration = 1e-6f;

// Where `area` sits in `root`'s space: the sum of the anchored positions from the area up to the root,
// which is nothing when the area is the root itself. An area outside the root counts as its centre.
Vector2 OffsetInRoot(const Node& area, const Node& root) {
    Vector2 sum;
    for (const Node* n = &area; n != &root; n = n->Parent()) {
        if (n == nullptr) {
            return {};
        }
        sum += n->Rect().AnchoredPosition();
    }
    return sum;
}

// The anchored position `node` would have below `newParent` with its pivot on the same place of the screen
// as it would have at `anchored` in its current parent.
Vector2 AnchoredPosBelow(const Node& node, Vector2 anchored, const Node& newParent) {
    const Platform::LayoutRect& rt = node.Rect();
    const Vector2 local = rt.LocalPosition() - rt.AnchoredPosition() + anchored;
    const Vector2 world =
        node.Parent() != nullptr ? node.Parent()->Rect().LocalToWorld().Apply(local) : local;
    Platform::Affine2D toNew;
    if (!newParent.Rect().LocalToWorld().Inverse(toNew)) {
        return anchored;
    }
    const Platform::Rect r = newParent.Rect().LocalRect();
    const Vector2 lo{r.x + rt.AnchorMin().x * r.width, r.y + rt.AnchorMin().y * r.height};
    const Vector2 hi{r.x + rt.AnchorMax().x * r.width, r.y + rt.AnchorMax().y * r.height};
    return toNew.Apply(world) - (lo + Vector2::Scale(hi - lo, rt.Pivot()));
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

PtdStickable::PtdStickable() = default;
PtdStickable::~PtdStickable() = default;

void PtdStickable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { OnNodeFreed(n); });
    }
}

bool PtdStickable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const StickableEv& pattern : m_stickEvs) {
        if (!pattern.Matches(ev, scope)) {
            continue;
        }
        const auto* hit = dynamic_cast<const CollisionSenderEv*>(&ev);
        if (hit == nullptr) {
            return false;
        }
        const OnCollideData& contact = hit->m_data;
        PtdObject* parent = contact.m_otherCollider != nullptr ? contact.m_otherCollider->Owner() : nullptr;
        PtdObject* child = contact.m_collider != nullptr ? contact.m_collider->Owner() : nullptr;
        Node* parentArea = contact.m_otherColliderData.m_area;
        Node* childArea = contact.m_colliderData.m_area;
        if (parent == nullptr || child == nullptr || parentArea == nullptr || childArea == nullptr) {
            return false;
        }
        if (!DoStick(pattern, *parent, *parentArea, *child, *childArea)) {
            return false;
        }
        // The place belongs to the object that moved, whichever object carries this component.
        child->ObjectData().RemovePair(SaveKeys::StickToOther);
        child->ObjectData().InsertPair(KVData(SaveKeys::ColliderArea, contact.m_otherColliderData.m_id));
        return true;
    }
    return false;
}

bool PtdStickable::DoStick(const StickableEv& ev, PtdObject& parent, Node& parentArea, PtdObject& child,
                           Node& childArea) {
    if (!child.CanTakeParent(parent) || !child.CanBePlacedIn(parentArea)) {
        Platform::Log::Info("ptd object " + child.ObjectId() + " cannot stick to " + parent.ObjectId() +
                            ": it lies inside it or belongs to it");
        return false;
    }
    // Another object still gliding lands at once rather than being left half-way and busy (again if its
    // announcement started yet another glide).
    while (m_tweenMove && m_glideChild != &child) {
        m_tweenMove->FastForward();
        FinishGlide();
    }
    child.SetInAction(true);
    Node& childNode = child.GetNode();
    Vector2 destination;
    Vector2 savedPlace;
    float duration = ev.m_duration;
    if (ev.m_centerToParent) {
        childNode.SetParent(&parentArea, true);
        if (!(std::fabs(duration) > kNoDuration) || !std::isfinite(duration)) {
            duration = kMinCenterDuration;
        }
        // The touching area ends on the parent area's centre plus the offset.
        destination = ev.m_offset - OffsetInRoot(childArea, childNode);
        savedPlace = destination;
        m_glideArea = nullptr;
    } else {
        destination = childNode.Rect().AnchoredPosition() + ev.m_offset;
        savedPlace = AnchoredPosBelow(childNode, destination, parentArea);
        m_glideArea = &parentArea;
    }
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        duration = 0.0f;
    }
    if (!Finite(destination)) {
        destination = childNode.Rect().AnchoredPosition();
    }
    if (!Finite(savedPlace)) {
        savedPlace = destination;
    }
    m_tweenMove = std::make_unique<Tween::CTweenMove>(&childNode, destination, duration, m_moveEase,
                                                      Tween::TargetType::RectTransform);
    m_tweenMove->Play();
    m_glideChild = &child;
    m_stickedEv = ev.m_onStickedEv;
    child.HoldSavedPosition(savedPlace);
    child.SetParent(&parent);
    return true;
}

void PtdStickable::UpdateComponent(float dt) {
    if (!m_tweenMove || m_tweenMove->UpdateTween(dt)) {
        return;
    }
    FinishGlide();
}

void PtdStickable::FinishGlide() {
    m_tweenMove.reset();
    PtdObject* child = std::exchange(m_glideChild, nullptr);
    Node* area = std::exchange(m_glideArea, nullptr);
    if (child != nullptr) {
        if (area != nullptr) {
            child->GetNode().SetParent(area, true);
        }
        child->HoldSavedPosition(std::nullopt);
        child->SetInAction(false);
    }
    // A copy: a listener may start the next glide, which replaces the stored event.
    const StickableSenderEv sticked = m_stickedEv;
    BroadcastEvent(sticked);
}

void PtdStickable::OnNodeFreed(const Node& node) {
    if (m_glideChild != nullptr && (&node == &GetNode() || node.IsAncestorOf(&GetNode()))) {
        // This component goes: the child it was gliding stays where it is, free to be handled again.
        m_tweenMove.reset();
        m_glideChild->HoldSavedPosition(std::nullopt);
        m_glideChild->SetInAction(false);
        m_glideChild = nullptr;
        m_glideArea = nullptr;
        return;
    }
    if (m_glideArea == &node) {
        m_glideArea = nullptr;
    }
    if (m_glideChild != nullptr && &m_glideChild->GetNode() == &node) {
        // The tween moves that node: it goes with it, and nobody is left to announce.
        m_tweenMove.reset();
        m_glideChild = nullptr;
        m_glideArea = nullptr;
    }
}

}  // namespace Vantry::Pretend
