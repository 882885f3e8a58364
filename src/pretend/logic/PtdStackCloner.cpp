/*
 * Moves copies between two lists: m_pools holds the free ones, m_stacking the shown ones from the
 * bottom up. A clone event takes a copy from the pool and a tap gives the lowest one back. After
 * either change Restack sets up a new slide, which UpdateComponent advances, and Remember saves
 * the sprite names. OnLoaded replays those names through StackNew, so it needs the sprites and
 * pool that InitComponent prepares.
 */
#include "pretend/logic/PtdStackCloner.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/SaveObjectData.h"
#include "pretend/input/CGestureHandler.h"

namespace Vantry::Pretend {

using Platform::Node;

void PtdStackCloner::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    // The loader takes a list of folders, so the single folder name is passed as a span of length
    // one.
    m_spriteCollections =
        ClonePools::LoadSpriteTable(*this, std::span<const std::string>(&m_spriteFolder, 1));
    if (Owner() != nullptr) {
        m_gestureHandler = &Owner()->InitGestureHandler();
        m_gestureHandler->SetTappable();
        m_gestureHandler->OnTapListeners().Add([this](Platform::Vector2 pos) { OnTap(pos); },
                                               ListenerOwner());
    }
    ClonePools::BuildPool(m_creamRef, m_creamContainer, m_maxItem, m_pools);
}

bool PtdStackCloner::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    // The loop does not stop at a match: two matching patterns stack two copies. The result stays
    // false even when copies were added.
    for (const BaseReceiverEv& pattern : m_cloneEvs) {
        if (pattern.Matches(ev, scope, false)) {
            if (const Platform::Sprite* sprite = ClonePools::Find(m_spriteCollections, ev.m_eventId)) {
                StackNew(sprite);
            }
        }
    }
    return false;
}

void PtdStackCloner::StackNew(const Platform::Sprite* sprite) {
    // With no free copy the request is dropped: a pool of ten ignores an eleventh sprite until a
    // tap frees a copy.
    if (m_pools.empty()) {
        return;
    }
    Node* copy = m_pools.back();
    m_pools.pop_back();
    if (Platform::Image* image = copy->GetImage()) {
        image->SetSprite(sprite);
        ClonePools::FitNative(*image, kMaxItemSize);
    }
    copy->SetAsLastSibling();
    copy->SetActive(true);
    m_stacking.push_back(copy);
    Restack();
    Remember();
}

void PtdStackCloner::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    // This local list must stay separate from the record, because each StackNew below calls
    // Remember, which rewrites the record under the same key.
    const std::vector<std::string> saved =
        Owner()->ObjectData().GetStrings(SaveKeys::StackClone + ComponentId());
    for (const std::string& name : saved) {
        const Platform::Sprite* sprite = ClonePools::Find(m_spriteCollections, name);
        if (sprite == nullptr || m_pools.empty()) {
            Platform::Log::Info("ptd stack cloner on " + GetNode().Name() + " leaves out saved copy " + name);
            continue;
        }
        StackNew(sprite);
    }
    // One step as long as the whole move time, 0.2 seconds, finishes the slide that the last
    // Restack set up.
    if (m_stacker != nullptr) {
        m_stacker->Arrange(kMoveTime);
    }
}

void PtdStackCloner::Remember() {
    if (Owner() == nullptr) {
        return;
    }
    std::vector<std::string> names;
    for (const Node* copy : m_stacking) {
        const Platform::Image* image = copy->GetImage();
        const Platform::Sprite* sprite = image != nullptr ? image->GetSprite() : nullptr;
        if (sprite != nullptr) {
            names.push_back(sprite->Name());
        }
    }
    Owner()->ObjectData().SetStrings(SaveKeys::StackClone + ComponentId(), names);
}

void PtdStackCloner::Restack() {
    const Platform::Vector2 start =
        m_creamContainer != nullptr ? m_creamContainer->Rect().AnchoredPosition() : Platform::Vector2();
    // Each change replaces the stacker, so the slide to the new places gets the full kMoveTime
    // again.
    m_stacker =
        std::make_unique<CStacker>(m_stacking, start, UI::SwipeAxis::Vertical, 1, m_spacing, kMoveTime);
}

void PtdStackCloner::UpdateComponent(float dt) {
    if (m_stacker != nullptr) {
        m_stacker->Arrange(dt);
    }
}

void PtdStackCloner::OnTap(Platform::Vector2 /*pos*/) {
    if (!IsActive() || m_stacking.empty()) {
        return;
    }
    // The front of m_stacking is the bottom copy. It goes to the back of the pool, where StackNew
    // takes from, so it is the next one reused.
    Node* bottom = m_stacking.front();
    bottom->SetActive(false);
    m_pools.push_back(bottom);
    m_stacking.erase(m_stacking.begin());
    Restack();
    Remember();
}

void PtdStackCloner::Forget(const Node& node) {
    if (&node == m_creamRef) {
        m_creamRef = nullptr;
    }
    if (&node == m_creamContainer) {
        m_creamContainer = nullptr;
    }
    if (Owner() != nullptr && &node == &Owner()->GetNode()) {
        m_gestureHandler = nullptr;
    }
    // A copy is either free or shown, so both lists and the stacker have to drop a freed node.
    ClonePools::Forget(m_pools, node);
    ClonePools::Forget(m_stacking, node);
    if (m_stacker != nullptr) {
        m_stacker->Forget(node);
    }
}

}  // namespace Vantry::Pretend
