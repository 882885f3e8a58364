#include "pretend/input/PtdDraggable.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "platform/Node.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectTransformExtensions;

void PtdDraggable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    if (Owner() == nullptr) {
        return;
    }
    m_dragTarget = &Owner()->GetNode();
    UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
    gestures.SetDraggable();
    gestures.OnStartSwipeListeners() += [this](const UI::SwipeEventData& ev) { OnStartSwipe(ev); };
    gestures.OnSwipingListeners() += [this](const UI::SwipeEventData& ev) { OnSwiping(ev); };
    gestures.OnEndSwipeListeners() += [this](const UI::SwipeEventData& ev) { OnEndSwipe(ev); };
}

bool PtdDraggable::CanStartDrag() const {
    return IsActive() && Owner() != nullptr && !Owner()->IsInAction() && m_dragTarget != nullptr;
}

void PtdDraggable::OnStartSwipe(const UI::SwipeEventData& /*ev*/) {
    if (!CanStartDrag() || GameController() == nullptr) {
        return;
    }
    PtdObject& owner = *Owner();
    GameController()->BeginComponentInteraction(owner);
    if (m_hasBeginEv) {
        BroadcastEvent(m_beginEv);
    }
    if (!m_parentRemains) {
        Platform::Node* mainRoot = GameController()->MainRoot();
        if (mainRoot != nullptr && m_dragTarget->Parent() != mainRoot) {
            m_dragTarget->SetParent(mainRoot, true);
        }
        owner.SetParent(nullptr);
    }
    if (!m_siblingRemains) {
        m_dragTarget->SetAsLastSibling();
    }
    owner.SetInAction(true);
    m_hasDragged = true;
    PlaySfx(m_beginDragSfx);
}

void PtdDraggable::OnSwiping(const UI::SwipeEventData& ev) {
    if (!m_hasDragged) {
        return;
    }
    Platform::Vector2 delta = ev.Delta;
    if (m_onlyHorizontalMove) {
        delta.y = 0.0f;
    }
    RectTransformExtensions::SetScaledPos(*m_dragTarget, delta);
    if (m_isUsingBorder) {
        CheckOutOfBorder();
    }
}

void PtdDraggable::CheckOutOfBorder() {
    if (m_border == nullptr || m_dragTarget == nullptr) {
        return;
    }
    Platform::LayoutRect& rt = m_dragTarget->Rect();
    Platform::Vector2 p = rt.AnchoredPosition();
    const Platform::Vector2 half = rt.Size() * 0.5f;
    const Platform::Vector2 b = m_border->Rect().AnchoredPosition();
    const Platform::Vector2 bHalf = m_border->Rect().Size() * 0.5f;
    // One axis per movement, the horizontal one first: pressed against a side, the object still follows
    // the finger along it.
    if (p.x + half.x > b.x + bHalf.x) {
        p.x = b.x + bHalf.x - half.x;
    } else if (p.x - half.x < b.x - bHalf.x) {
        p.x = b.x - bHalf.x + half.x;
    } else if (p.y + half.y > b.y + bHalf.y) {
        p.y = b.y + bHalf.y - half.y;
    } else if (p.y - half.y < b.y - bHalf.y) {
        p.y = b.y - bHalf.y + half.y;
    }
    rt.SetAnchoredPosition(p);
}

void PtdDraggable::OnEndSwipe(const UI::SwipeEventData& /*ev*/) {
    if (!m_hasDragged) {
        return;
    }
    PtdObject& owner = *Owner();
    if (GameController() != nullptr) {
        GameController()->ProcessComponentInteraction(owner);
    }
    m_hasDragged = false;
    PlaySfx(m_endDragSfx);
    owner.SetInAction(false);
    if (m_hasEndEv) {
        BroadcastEvent(m_endEv);
    }
}

void PtdDraggable::PlaySfx(const Audio::SfxData& sfx) const {
    if (m_sfxManager != nullptr && !sfx.m_sfxName.empty()) {
        m_sfxManager->PlaySound(sfx);
    }
}

}  // namespace Vantry::Pretend
