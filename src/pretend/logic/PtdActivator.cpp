/*
 * Answers incoming events by switching a node's visibility or its mask. InitComponent watches for
 * freed nodes and clears the pattern targets that point to them; OnReceiveEvent looks for a
 * matching pattern, picks the target and hands it to Act.
 */
#include "pretend/logic/PtdActivator.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

void PtdActivator::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            for (VisibilityEv& pattern : m_visibilityEv) {
                if (pattern.m_otherObject == &n) {
                    pattern.m_otherObject = nullptr;
                }
            }
        });
    }
}

// Patterns are tried in list order and only the first match acts, so an earlier broad pattern
// hides later ones. A match returns true even when Act finds no mask.
bool PtdActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const VisibilityEv& pattern : m_visibilityEv) {
        if (pattern.Matches(ev, scope, false)) {
            Platform::Node* target = pattern.m_otherObject;
            // No target means the owner's node, or the component's own node when it has no owner.
            if (target == nullptr) {
                target = Owner() != nullptr ? &Owner()->GetNode() : &GetNode();
            }
            Act(*target, pattern.m_flag);
            return true;
        }
    }
    return false;
}

void PtdActivator::Act(Platform::Node& target, bool flag) {
    switch (m_objectType) {
        case ObjectType::Gameobject:
            target.SetActive(flag);
            break;
        // The pattern's flag plays no part here: a match can only switch the mask off.
        case ObjectType::Mask:
            if (Platform::RectMask* mask = target.GetMask()) {
                mask->SetEnabled(false);
            } else {
                Platform::Log::Info("ptd activator on " + GetNode().Name() + ": " + target.Name() +
                                    " has no mask to switch off");
            }
            break;
    }
}

}  // namespace Vantry::Pretend
