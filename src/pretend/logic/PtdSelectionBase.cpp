/*
 * Fills an area with one item per sprite of a folder and turns gestures on the owner into
 * scrolling or a pick. InitComponent sets the area first, since both the scroller and BuildItems
 * depend on it. BuildItems leaves name and node pairs in m_picks, which OnTap searches for the
 * nearest item. Swipes go to the scroller, which also advances in each UpdateComponent. Forget
 * takes freed nodes out of this shared state, so the handlers check for an absent area or
 * scroller.
 */
#include "pretend/logic/PtdSelectionBase.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"
#include "pretend/input/CScrollable.h"
#include "pretend/logic/ClonePools.h"

namespace Vantry::Pretend {

using Platform::Node;

// Defined here, where CScrollable is a complete type, as the unique_ptr needs for its deletion.
PtdSelectionBase::PtdSelectionBase() = default;
PtdSelectionBase::~PtdSelectionBase() = default;

void PtdSelectionBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    m_selectionArea = &GetNode();
    m_scrollable = std::make_unique<UI::CScrollable>(*m_selectionArea, m_axis, m_limit);
    // Without an owner no gestures are wired, yet the items are still built and shown.
    if (Owner() != nullptr) {
        UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetTappable();
        gestures.SetDraggable();
        gestures.OnTapListeners().Add([this](Platform::Vector2 pos) { OnTap(pos); }, ListenerOwner());
        gestures.OnStartSwipeListeners().Add([this](const UI::SwipeEventData& ev) { OnBeginScroll(ev); },
                                             ListenerOwner());
        gestures.OnSwipingListeners().Add([this](const UI::SwipeEventData& ev) { OnScroll(ev); },
                                          ListenerOwner());
        gestures.OnEndSwipeListeners().Add([this](const UI::SwipeEventData& ev) { OnEndScroll(ev); },
                                           ListenerOwner());
    }
    BuildItems();
}

void PtdSelectionBase::BuildItems() {
    Platform::Runtime* runtime = GetRuntime();
    Platform::Stage* stage = GetNode().GetStage();
    if (runtime == nullptr || stage == nullptr || m_reference == nullptr) {
        return;
    }
    const std::vector<const Platform::Sprite*>& sprites = runtime->GetResources().GetSprites(m_spriteFolder);
    // A copy of a reference that holds the area would hold every copy made before it, and the palette too.
    const bool holdsArea = m_reference == m_selectionArea || m_reference->IsAncestorOf(m_selectionArea);
    if (holdsArea && sprites.size() > 1) {
        Platform::Log::Info(
            "selection on " + GetNode().Name() +
            " has its own area as reference, or a node holding it: only the reference is shown");
    }
    for (size_t i = 0; i < sprites.size() && !(holdsArea && i > 0); ++i) {
        // The reference itself serves as item 0, so three sprites need only two copies. Copies are
        // taken after item 0 was prepared and therefore start with its changes; PrepareItem and
        // the steps below then set each one up for its own sprite.
        Node* item = i == 0 ? m_reference : stage->Instantiate(*m_reference, m_selectionArea);
        if (item == nullptr) {
            // A failed copy leaves a gap, so positions in m_picks can differ from sprite indexes;
            // the name stored beside each node keeps the pairing right.
            continue;
        }
        Platform::Image* image = PrepareItem(*item, i, *sprites[i]);
        if (image != nullptr) {
            image->SetSprite(sprites[i]);
            image->SetHitTarget(false);
            if (m_maxSize > 0.0f) {
                ClonePools::FitNative(*image, m_maxSize);
            }
        }
        // An item without an image is listed as well, so a tap can still pick it.
        m_picks.emplace_back(sprites[i]->Name(), item);
    }
}

void PtdSelectionBase::UpdateComponent(float dt) {
    if (m_scrollable != nullptr) {
        m_scrollable->UpdateScroll(dt);
    }
}

void PtdSelectionBase::OnTap(Platform::Vector2 pos) {
    if (m_picks.empty() || m_selectionArea == nullptr) {
        return;
    }
    // The root canvas lays the world over the screen pixel for pixel: the tap is a world point.
    Platform::Vector2 local;
    if (!m_selectionArea->Rect().WorldToLocal(pos, local)) {
        return;
    }
    // Starting at the limit makes it a strict bound: an item exactly 200 away is not picked. With
    // items at 150 and 120 the second wins, and on equal distances the earlier one stays.
    float best = kPickDistance;
    const std::string* picked = nullptr;
    for (const auto& [name, item] : m_picks) {
        // The tap is in the area's local space, so the comparison relies on items sitting directly
        // under the area, as the copies do.
        const float d = Platform::Vector2::Distance(local, item->Rect().LocalPosition());
        if (d < best) {
            best = d;
            picked = &name;
        }
    }
    // Without m_hasSelectedEv a tap runs the search but sends nothing.
    if (picked != nullptr && m_hasSelectedEv) {
        BroadcastEvent(BaseSenderEv(m_senderId, *picked));
    }
}

void PtdSelectionBase::OnBeginScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable != nullptr) {
        m_scrollable->OnBeginScroll();
    }
}

void PtdSelectionBase::OnScroll(const UI::SwipeEventData& ev) {
    if (m_scrollable != nullptr) {
        m_scrollable->OnScroll(ev.Delta);
    }
}

void PtdSelectionBase::OnEndScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable != nullptr) {
        m_scrollable->OnEndScroll();
    }
}

// Losing the reference after the build removes only its own pick; the copies stay pickable.
void PtdSelectionBase::Forget(const Node& node) {
    if (&node == m_reference) {
        m_reference = nullptr;
    }
    std::erase_if(m_picks, [&](const auto& pick) { return pick.second == &node; });
    if (&node == m_selectionArea) {
        m_selectionArea = nullptr;
        // The scroller was built on the area's node, so it goes with it; later swipes and updates
        // then do nothing.
        m_scrollable.reset();
    }
}

}  // namespace Vantry::Pretend
