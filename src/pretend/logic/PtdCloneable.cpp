/*
 * Moves picture copies between two stacks: hidden ones wait in m_items, shown ones stand in
 * m_released, and a copy passes from the back of one to the back of the other. InitComponent loads
 * the sprites and builds the pool, so it has to come before events can show anything. A freed node
 * is reported to both stacks, so that no later event touches it.
 */
#include "pretend/logic/PtdCloneable.h"

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

using Platform::Node;

void PtdCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    m_sprites = ClonePools::LoadSpriteTable(*this, m_spriteFolders);
    ClonePools::BuildPool(m_reference, m_cloneArea, m_maxCount, m_items);
}

bool PtdCloneable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const CloneableEv& pattern : m_cloneEvs) {
        if (pattern.Matches(ev, scope, false)) {
            Clone(pattern, ev.m_eventId);
            return true;
        }
    }
    // Every matching undo pattern takes one copy back; the event is still left to others.
    for (const BaseReceiverEv& pattern : m_undoEvs) {
        if (!pattern.Matches(ev, scope, false) || m_released.empty()) {
            continue;
        }
        Node* copy = m_released.back();
        m_released.pop_back();
        copy->SetActive(false);
        // Put at the back, the copy hidden last is the first to be shown again.
        m_items.push_back(copy);
        if (m_hasUndoneEv) {
            BroadcastEvent(m_undoneEv);
        }
    }
    return false;
}

void PtdCloneable::Clone(const CloneableEv& pattern, const std::string& spriteName) {
    // With the pool used up nothing is shown and no cloned event goes out, though OnReceiveEvent
    // still claims the event.
    if (m_items.empty()) {
        return;
    }
    Node* copy = m_items.back();
    m_items.pop_back();
    if (Platform::Image* image = copy->GetImage()) {
        image->SetSprite(ClonePools::Find(m_sprites, spriteName));
        ClonePools::SizeCopy(*image, pattern.m_nativeSizeRatio, pattern.m_maxSize);
    }
    copy->SetActive(true);
    copy->SetAsLastSibling();
    // Listed before the broadcast, so that an undo sent in answer finds this copy.
    m_released.push_back(copy);
    if (m_hasClonedEv) {
        BroadcastEvent(m_clonedEv);
    }
}

void PtdCloneable::Forget(const Node& node) {
    if (&node == m_reference) {
        m_reference = nullptr;
    }
    if (&node == m_cloneArea) {
        m_cloneArea = nullptr;
    }
    ClonePools::Forget(m_items, node);
    ClonePools::Forget(m_released, node);
}

}  // namespace Vantry::Pretend
