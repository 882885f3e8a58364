#include "pretend/input/PtdDraggable.h"

#include <algorithm>
#include <limits>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "platform/Rect.h"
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
    gestures.OnStartSwipeListeners().Add([this](const UI::SwipeEventData& ev) { OnStartSwipe(ev); },
                                         ListenerOwner());
    gestures.OnSwipingListeners().Add([this](const UI::SwipeEventData& ev) { OnSwiping(ev); },
                                      ListenerOwner());
    gestures.OnEndSwipeListeners().Add([this](const UI::SwipeEventData& ev) { OnEndSwipe(ev); },
                                       ListenerOwner());
}

bool PtdDraggable::CanStartDrag() const {
    return IsActive() && Owner() != nullptr && !Owner()->IsInAction() && m_dragTarget != nullptr;
}

void PtdDraggable::OnStartSwipe(const UI::SwipeEventData& ev) {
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
    // Taken after the move under the main root: positions during the drag are in that parent's space.
    m_grabPos = m_dragTarget->Rect().AnchoredPosition();
    m_grabScreen = ev.PressPos;
    owner.SetInAction(true);
    m_hasDragged = true;
    PlaySfx(m_beginDragSfx);
}

void PtdDraggable::OnSwiping(const UI::SwipeEventData& ev) {
    if (!m_hasDragged) {
        return;
    }
    // Placed from the whole way the finger went since it pressed, not by adding up movements: what the dead
    // zone held back is made up at once, and a side of the border never leaves the object behind the finger.
    Platform::Vector2 moved = ev.Pos - m_grabScreen;
    if (m_onlyHorizontalMove) {
        moved.y = 0.0f;
    }
    m_dragTarget->Rect().SetAnchoredPosition(m_grabPos +
                                             RectTransformExtensions::GetScaledPos(*m_dragTarget, moved));
    if (m_isUsingBorder) {
        CheckOutOfBorder();
    }
}

void PtdDraggable::CheckOutOfBorder() {
    if (m_border == nullptr || m_dragTarget == nullptr) {
        return;
    }
    Platform::LayoutRect& rt = m_dragTarget->Rect();
    // Both rectangles are taken in the drag target's parent space, so a border may have other anchors or
    // another parent than the object (a whole room holding a tool that sits on its floor).
    const Platform::Rect own = rt.LocalRect();
    const Platform::Vector2 lo = rt.LocalPosition() + Platform::Vector2(own.x, own.y);
    const Platform::Vector2 hi = lo + Platform::Vector2(own.width, own.height);
    Platform::Vector2 corners[4];
    m_border->Rect().WorldCorners(corners);
    const Platform::Node* parent = m_dragTarget->Parent();
    Platform::Vector2 bLo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Platform::Vector2 bHi = -bLo;
    for (Platform::Vector2 c : corners) {
        if (parent != nullptr && !parent->Rect().WorldToLocal(c, c)) {
            return;
        }
        bLo = {std::min(bLo.x, c.x), std::min(bLo.y, c.y)};
        bHi = {std::max(bHi.x, c.x), std::max(bHi.y, c.y)};
    }
    // Each axis on its own, both every movement: a flick past a corner stays in, and pressed against a side
    // the object still slides along it.
    Platform::Vector2 shift;
    if (hi.x > bHi.x) {
        shift.x = bHi.x - hi.x;
    } else if (lo.x < bLo.x) {
        shift.x = bLo.x - lo.x;
    }
    if (hi.y > bHi.y) {
        shift.y = bHi.y - hi.y;
    } else if (lo.y < bLo.y) {
        shift.y = bLo.y - lo.y;
    }
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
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
