/*
 * Remembers where the owner stood at init and puts it back there on Reinit, shrunk to nothing with
 * a scale tween waiting to run. The tween moves only when Respawn is called, so the caller has to
 * keep calling it with the frame time after Reinit. The parents are held as plain pointers, which
 * Forget clears when their nodes go.
 */
#include "pretend/logic/PtdRespawnable.h"

#include <cmath>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenScale.h"

namespace Vantry::Pretend {

using Platform::Node;

// Defined here because the header only declares CTweenScale, and destroying the unique_ptr needs
// the complete type.
PtdRespawnable::PtdRespawnable() = default;
PtdRespawnable::~PtdRespawnable() = default;

void PtdRespawnable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    CacheInitialState();
}

void PtdRespawnable::CacheInitialState() {
    if (Owner() == nullptr) {
        return;
    }
    const Node& node = Owner()->GetNode();
    // Cached relative to the parent of this moment, so it names the same place only under that
    // parent.
    m_originPos = node.Rect().AnchoredPosition();
    // Whole degrees, halves to even (the default rounding mode).
    m_originRotation = std::nearbyint(node.Rect().LocalRotation());
    m_originTrasformParent = node.Parent();
    m_originParent = Owner()->Parent();
}

float PtdRespawnable::RespawnTime() const {
    // Below 0 (or not a number) the object would never come back.
    return m_respawnTime > 0.0f ? m_respawnTime : 0.0f;
}

void PtdRespawnable::Reinit() {
    PtdComponentBase::Reinit();
    if (Owner() == nullptr) {
        return;
    }
    Node& node = Owner()->GetNode();
    // The parent comes back before the position is set, because the cached position belongs to it.
    // If that parent has been freed, the node stays under its current one.
    if (m_originTrasformParent != nullptr && node.Parent() != m_originTrasformParent) {
        node.SetParent(m_originTrasformParent, true);
    }
    node.Rect().SetAnchoredPosition(m_hasRespawnPos ? m_respawnPos : m_originPos);
    node.Rect().SetLocalRotation(m_originRotation);
    node.Rect().SetLocalScale({0, 0});
    node.SetAsFirstSibling();
    Owner()->SetParent(m_originParent);
    if (m_hasRespawnTween) {
        Owner()->Tweener().PlayExistingTween(m_respawnTweenId);
    }
    const float time = RespawnTime();
    // For a respawn time of 6 the growth lasts 2 seconds after a wait of 6, so the object is full
    // size about 8 seconds after Reinit. A second Reinit replaces a tween still under way.
    m_tween =
        std::make_unique<Tween::CTweenScale>(&node, Platform::Vector2(1, 1), time / 3.0f, time,
                                             Tween::Easing::OutBounce, Tween::TargetType::RectTransform);
    m_tween->Start();
}

// True while the tween still waits or grows; false once it has finished, or when there is none. It
// leaves m_hasRespawned alone, which changes only through its setter.
bool PtdRespawnable::Respawn(float dt) {
    if (m_tween != nullptr) {
        if (m_tween->UpdateTween(dt)) {
            return true;
        }
        m_tween.reset();
    }
    return false;
}

void PtdRespawnable::Forget(const Node& node) {
    if (&node == m_originTrasformParent) {
        m_originTrasformParent = nullptr;
    }
    if (m_originParent != nullptr && &node == &m_originParent->GetNode()) {
        m_originParent = nullptr;
    }
    // The tween was given this node's address, so it must not be updated once the node is gone.
    if (Owner() != nullptr && &node == &Owner()->GetNode()) {
        m_tween.reset();
    }
}

}  // namespace Vantry::Pretend
