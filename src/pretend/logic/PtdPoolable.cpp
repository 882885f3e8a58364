/*
 * Hands out the objects of a list one at a time and takes them back when they are destroyed.
 * InitComponent cleans the list, a matching event releases an item through ReleaseItem, and
 * UpdateComponent watches for destroyed ones. The ids of released items are kept in the owner's
 * data, from which OnLoaded releases the same items again.
 */
#include "pretend/logic/PtdPoolable.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/StringExt.h"

namespace Vantry::Pretend {

using Platform::Log;

void PtdPoolable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) { Forget(n); });
    }
    // One object is one item: a second entry would hand it out twice.
    std::vector<PoolItemData> items;
    for (PoolItemData& item : m_items) {
        // Compared with the items kept so far, so the first entry of an object wins: A, none, B, A
        // becomes A, B.
        const bool seen = std::any_of(items.begin(), items.end(),
                                      [&](const PoolItemData& kept) { return kept.m_item == item.m_item; });
        if (item.m_item == nullptr || seen) {
            Log::Info("ptd poolable on " + GetNode().Name() + " leaves out " +
                      (item.m_item == nullptr ? std::string("an item without an object")
                                              : "a second item of " + item.m_item->ObjectId()));
            continue;
        }
        items.push_back(std::move(item));
    }
    // From here on each entry has an object, which the loop below relies on.
    m_items = std::move(items);
    for (PoolItemData& item : m_items) {
        item.InitPoolItem();
        item.m_item->GetNode().SetActive(m_showOnStart);
    }
}

std::string PtdPoolable::SaveKey() const {
    // The component id keeps the lists of two pools on one object apart.
    return SaveKeys::PoolableRelease + ComponentId();
}

bool PtdPoolable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const PoolableEv& pattern : m_poolEvs) {
        if (pattern.Matches(ev, scope, false)) {
            // The event is claimed even when no item was left to release.
            ReleaseItem();
            return true;
        }
    }
    return false;
}

bool PtdPoolable::ReleaseItem() {
    bool released = false;
    for (PoolItemData& item : m_items) {
        if (item.IsReleased() || item.m_item == nullptr) {
            continue;
        }
        item.Release();
        released = true;
        // Saved before the event: what answers it may save the scene.
        const std::string id = item.m_item->ObjectId();
        if (Owner() != nullptr) {
            Owner()->ObjectData().AddPairWithValue(SaveKey(), id);
        }
        const BaseSenderEv ev = item.m_onReleaseEv;
        BroadcastEvent(ev);
        // One call hands out one item, the first in list order that is still in the pool.
        break;
    }
    if (m_items.empty() && m_hasRunOutEv) {
        BroadcastEvent(m_runOutEv);
    }
    return released;
}

bool PtdPoolable::HasItem(const PtdObject* obj) const {
    // Without the null test a null object would match an entry that has lost its own.
    return obj != nullptr && std::any_of(m_items.begin(), m_items.end(),
                                         [&](const PoolItemData& item) { return item.m_item == obj; });
}

void PtdPoolable::UpdateComponent(float /*dt*/) {
    for (size_t i = 0; i < m_items.size(); ++i) {
        PoolItemData& item = m_items[i];
        // Also one still in the pool: shown there, it can be taken and swallowed without being handed
        // out, and neither the pool nor a respawn would ever bring it back.
        if (item.m_item == nullptr || !item.m_item->IsDestroyed()) {
            continue;
        }
        // Cleared here because the destruction controller leaves pooled objects alone; otherwise
        // the item would be taken back again on every update.
        item.m_item->SetDestroyed(false);
        item.Retain(m_showOnStart);
        if (Owner() != nullptr) {
            // With its id gone from the data, a later load leaves the item in the pool.
            Owner()->ObjectData().RemovePairWithValue(SaveKey(), item.m_item->ObjectId());
        }
        if (m_hasRetainEv) {
            BroadcastEvent(m_retainEv);
        }
    }
}

void PtdPoolable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    SaveObjectData& data = Owner()->ObjectData();
    for (const std::string& id : data.GetStrings(SaveKey())) {
        bool found = false;
        for (PoolItemData& item : m_items) {
            if (!item.IsReleased() && item.m_item != nullptr &&
                StringExt::IsEqual(item.m_item->ObjectId(), id)) {
                // Released without the release event and without adding the id, which is already
                // in the data.
                item.Release();
                found = true;
            }
        }
        if (!found) {
            // An object that left the scene, or one listed twice: the saved id is dropped.
            Log::Info("ptd poolable on " + GetNode().Name() + " has no item " + id + " to hand out again");
            data.RemovePairWithValue(SaveKey(), id);
        }
    }
}

void PtdPoolable::Forget(const Platform::Node& node) {
    // Entries are told of the freed node but not erased, so the list keeps its order and an index
    // into it stays valid. That is why the other methods test m_item for null before they use it.
    for (PoolItemData& item : m_items) {
        item.Forget(node);
    }
}

}  // namespace Vantry::Pretend
