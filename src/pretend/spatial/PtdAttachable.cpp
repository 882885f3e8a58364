/*
 * Moves its owner under another object when an event matches a pattern, and finds that pattern's
 * area again from saved data. OnReceiveEvent stores the pattern's event id under StickToOther, and
 * ProvideData looks for the pattern by that id and the saved parent id. Both methods treat a
 * pattern whose parent or area was freed as unusable.
 */
#include "pretend/spatial/PtdAttachable.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/StringExt.h"

namespace Vantry::Pretend {

void PtdAttachable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            // Runs through all patterns without stopping, because several may name the same node.
            for (AttachEv& p : m_attachEvs) {
                if (p.m_parentArea == &n) {
                    p.m_parentArea = nullptr;
                }
                if (p.m_parent != nullptr && &p.m_parent->GetNode() == &n) {
                    p.m_parent = nullptr;
                }
            }
        });
    }
}

bool PtdAttachable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base handles the event before IsActive is asked, so a change it makes to the active
    // state counts for this same event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || Owner() == nullptr) {
        return false;
    }
    for (const AttachEv& pattern : m_attachEvs) {
        if (!pattern.Matches(ev, scope)) {
            continue;
        }
        PtdObject& owner = *Owner();
        // The first matching pattern decides: when it cannot be used, later patterns are not
        // tried.
        if (pattern.m_parent == nullptr || pattern.m_parentArea == nullptr) {
            Platform::Log::Info("attach pattern " + pattern.m_eventId + " of " + owner.ObjectId() +
                                " has no parent object or no area; nothing is attached");
            return false;
        }
        // Both checks come before the first change, so a refused owner keeps its parent, node and
        // data as they were.
        if (!owner.CanTakeParent(*pattern.m_parent) || !owner.CanBePlacedIn(*pattern.m_parentArea)) {
            Platform::Log::Info("ptd object " + owner.ObjectId() + " cannot be attached to " +
                                pattern.m_parent->ObjectId() + ": it lies inside it or belongs to it");
            return false;
        }
        owner.SetParent(pattern.m_parent);
        owner.GetNode().SetParent(pattern.m_parentArea, true);
        // The ColliderArea entry goes as StickToOther comes in, so the owner's data does not name
        // both.
        owner.ObjectData().RemovePair(SaveKeys::ColliderArea);
        owner.ObjectData().InsertPair(KVData(SaveKeys::StickToOther, pattern.m_eventId));
        // Sent last, so that receivers find the owner already attached and its data up to date.
        BroadcastEvent(pattern.m_onAttachedEv);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> PtdAttachable::ProvideData(const SaveObjectData& data) {
    std::string eventId;
    std::string parentId;
    // Object ids compare exactly; event ids ignore case.
    if (Owner() == nullptr || data.id != Owner()->ObjectId() ||
        !data.TryGetString(SaveKeys::StickToOther, eventId) ||
        !data.TryGetString(SaveKeys::Parent, parentId)) {
        return std::nullopt;
    }
    // The event id alone is not enough, as patterns with the same event may lead to different
    // parents.
    for (const AttachEv& pattern : m_attachEvs) {
        if (pattern.m_parent != nullptr && pattern.m_parentArea != nullptr &&
            pattern.m_parent->ObjectId() == parentId && StringExt::IsEqual(pattern.m_eventId, eventId)) {
            return ParentAreaData(pattern.m_parentArea);
        }
    }
    return std::nullopt;
}

}  // namespace Vantry::Pretend
