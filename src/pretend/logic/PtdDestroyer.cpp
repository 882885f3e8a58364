/*
 * Takes touched objects in and destroys them once their tweens have ended. A collision event leads
 * through OnReceiveEvent to Destruct, which moves the target under this node, records a Swallow
 * and starts the tweens; UpdateComponent drives them, and their end calls OnTargetDestroyed. The
 * destruction controller, where there is one, holds the list of targets being swallowed that all
 * its destroyers consult. InitComponent has to run first, because without the tweener every target
 * is refused.
 */
#include "pretend/logic/PtdDestroyer.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/events/SpatialEvents.h"
#include "pretend/logic/PtdDestructionController.h"
#include "pretend/spatial/ICollider.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"

namespace Vantry::Pretend {

using Platform::Node;

// One object on its way in: the tweens played on it (the built-in ones owned here) and the pattern that
// took it.
struct PtdDestroyer::Swallow {
    // Names the swallow for the callback in Destruct, which may run after the record was removed.
    std::uint64_t id = 0;
    PtdObject* target = nullptr;
    DestroyerEv pattern;
    std::vector<std::unique_ptr<Tween::ITween>> own;
    // Plain pointers, either into own or to tweens that belong to the target.
    std::vector<Tween::ITween*> played;
    bool done = false;
};

// Constructor and destructor stand here because the header only declares Swallow and
// CTweenChainer, and a unique_ptr needs the whole type to delete it.
PtdDestroyer::PtdDestroyer() = default;
PtdDestroyer::~PtdDestroyer() = default;

void PtdDestroyer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tweener = std::make_unique<Tween::CTweenChainer>();
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
}

PtdDestructionController* PtdDestroyer::Controller() const {
    return GameController() != nullptr ? GameController()->GetController<PtdDestructionController>()
                                       : nullptr;
}

bool PtdDestroyer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (collision == nullptr) {
        return false;
    }
    for (const DestroyerEv& pattern : m_destroyEvs) {
        if (pattern.Matches(ev, scope, false)) {
            ICollider* collider = collision->m_data.m_collider;
            // The event is claimed even when Destruct refuses the target, so later patterns are
            // not tried for it.
            Destruct(collider != nullptr ? collider->Owner() : nullptr, pattern);
            return true;
        }
    }
    return false;
}

bool PtdDestroyer::CanSwallow(const PtdObject& target) const {
    if (target.IsDestroyed() || Owner() == nullptr || m_tweener == nullptr) {
        return false;
    }
    // The collision event reaches the touched object twice, and two destroyers may match it.
    const PtdDestructionController* controller = Controller();
    // The controller knows the targets of other destroyers too; without one, only the unfinished
    // swallows of this destroyer can be checked.
    if (controller != nullptr ? controller->IsSwallowing(&target)
                              : std::any_of(m_swallows.begin(), m_swallows.end(), [&](const auto& s) {
                                    return s->target == &target && !s->done;
                                })) {
        return false;
    }
    const Node& own = Owner()->GetNode();
    // Destruct puts the target under this node, so a target that is this node or holds it would
    // end up inside itself. Objects and nodes are both checked.
    return &target != Owner() && !Owner()->HasAncestorObject(&target) && &target.GetNode() != &own &&
           !target.GetNode().IsAncestorOf(&own);
}

bool PtdDestroyer::Destruct(PtdObject* target, const DestroyerEv& destroyerEv) {
    if (target == nullptr || !CanSwallow(*target)) {
        return false;
    }
    // While in action the object is passed over by the destruction controller, so no respawn
    // starts during the swallow.
    target->SetInAction(true);
    if (PtdDestructionController* controller = Controller()) {
        controller->SetSwallowing(*target, true);
    }
    Node& node = target->GetNode();
    Node& inside = Owner()->GetNode();
    // Until it is swallowed the object is saved where it was let go: a place inside the destroyer means
    // nothing in the parent it is loaded into, and nothing has been counted for it yet.
    target->HoldSavedPosition(node.Rect().AnchoredPosition());
    // The parent changes only after the anchored position was read, since that position is
    // relative to the parent.
    node.SetParent(&inside, true);

    auto swallow = std::make_unique<Swallow>();
    swallow->id = ++m_nextSwallow;
    swallow->target = target;
    swallow->pattern = destroyerEv;
    if (destroyerEv.m_destroyTweenId.empty()) {
        const Platform::Vector2 size = inside.Rect().Size();
        // The anchor is a fraction of the destroyer's size: with a size of 200 by 100, an anchor
        // of (0.5, -0.5) gives the goal (100, -50).
        const Platform::Vector2 to{destroyerEv.m_anchorFromCenter.x * size.x,
                                   destroyerEv.m_anchorFromCenter.y * size.y};
        const auto ease = static_cast<Tween::Easing>(m_destroyEase);
        swallow->own.push_back(std::make_unique<Tween::CTweenMove>(&node, to, m_destroyTime, ease,
                                                                   Tween::TargetType::RectTransform));
        swallow->own.push_back(std::make_unique<Tween::CTweenScale>(
            &node, Platform::Vector2(0, 0), m_destroyTime, 0.0f, ease, Tween::TargetType::RectTransform));
        for (const auto& tween : swallow->own) {
            swallow->played.push_back(tween.get());
        }
    } else {
        // These tweens stay the target's own, so own remains empty and the swallow deletes none of
        // them.
        swallow->played = target->Tweener().GetExistingTweens(destroyerEv.m_destroyTweenId);
    }
    // The id and the tween list are copied because the record is moved away two lines on, which
    // leaves swallow null.
    const std::uint64_t id = swallow->id;
    std::vector<Tween::ITween*> played = swallow->played;
    // Listed before the tweens start, so that the callback can find the record however early it
    // comes.
    m_swallows.push_back(std::move(swallow));
    m_tweener->PlayOnly(played, [this, id] {
        for (const auto& s : m_swallows) {
            if (s->id == id && !s->done && s->target != nullptr) {
                // Marked before the event goes out, so that Swallowing no longer reports the
                // target while the event is answered. The record itself stays until
                // UpdateComponent clears it.
                s->done = true;
                OnTargetDestroyed(*s->target, s->pattern);
                // Leaves the loop at once: an answer to the event may have started another
                // swallow, and a grown list makes the loop's iterators invalid.
                return;
            }
        }
    });
    return true;
}

void PtdDestroyer::OnTargetDestroyed(PtdObject& target, const DestroyerEv& destroyerEv) {
    target.HoldSavedPosition(std::nullopt);
    // Destroyed is shrunk to nothing, as a load shows it, whatever tweens took it in.
    target.GetNode().Rect().SetLocalScale({0, 0});
    // The destruction controller respawns only objects that are destroyed and not in action, so
    // both flags have to change.
    target.SetInAction(false);
    target.SetDestroyed(true);
    if (PtdDestructionController* controller = Controller()) {
        controller->SetSwallowing(target, false);
    }
    // Sent last, when the target is already marked destroyed and off the controller's list, so
    // that answers see the finished state.
    BroadcastEvent(destroyerEv.m_onDestroyedEv);
}

void PtdDestroyer::UpdateComponent(float dt) {
    if (m_tweener == nullptr) {
        return;
    }
    m_tweener->Update(dt);
    // Finished swallows go only now: their tweens were being played during the update.
    std::erase_if(m_swallows, [](const auto& s) { return s->done; });
}

std::vector<PtdObject*> PtdDestroyer::Swallowing() const {
    std::vector<PtdObject*> out;
    for (const auto& s : m_swallows) {
        if (!s->done && s->target != nullptr) {
            out.push_back(s->target);
        }
    }
    return out;
}

// A freed node can matter in two ways: it may carry tweens being played here, or it may be the
// node of a target. Both are cleared, so that the next update does not reach freed memory.
void PtdDestroyer::Forget(const Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        if (auto* tween = dynamic_cast<Tween::ITween*>(node.BehaviourAt(i))) {
            if (m_tweener != nullptr) {
                m_tweener->Remove(*tween);
            }
            for (const auto& s : m_swallows) {
                std::erase(s->played, tween);
            }
        }
    }
    std::erase_if(m_swallows, [&](const auto& s) {
        if (s->target == nullptr || &s->target->GetNode() != &node) {
            return false;
        }
        // The built-in tweens are deleted with the record, so the tweener has to let go of them
        // first. The destroyed event is not sent for such a target, because the callback no longer
        // finds its id.
        for (const auto& tween : s->own) {
            if (m_tweener != nullptr) {
                m_tweener->Remove(*tween);
            }
        }
        return true;
    });
}

}  // namespace Vantry::Pretend
