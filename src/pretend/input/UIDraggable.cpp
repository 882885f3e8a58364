/*
 * Moves a node with the pointer through a gesture handler created in Awake. The start of a swipe
 * records the node's position and the press point, and each later report places the node from
 * those two, so OnStartDrag has to come before OnDrag.
 */
#include "pretend/input/UIDraggable.h"

#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "pretend/input/CGestureHandler.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::UI {

// Defined here, where CGestureHandler is a complete type, as the unique_ptr member has to delete
// it.
UIDraggable::UIDraggable() = default;
UIDraggable::~UIDraggable() = default;

void UIDraggable::Awake() {
    m_gestureHandler = std::make_unique<CGestureHandler>(GetNode());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners() += [this](const SwipeEventData& ev) { OnStartDrag(ev); };
    m_gestureHandler->OnSwipingListeners() += [this](const SwipeEventData& ev) { OnDrag(ev); };
    m_rectTransform = &GetNode().Rect();
}

void UIDraggable::OnStartDrag(const SwipeEventData& swipeEventData) {
    GetNode().SetAsLastSibling();
    m_grabPos = GetNode().Rect().AnchoredPosition();
    m_grabScreen = swipeEventData.PressPos;
}

void UIDraggable::OnDrag(const SwipeEventData& swipeEventData) {
    if (m_rectTransform == nullptr) {
        return;
    }
    // From the whole way since the press, so the node does not lag by what the dead zone held back.
    m_rectTransform->SetAnchoredPosition(m_grabPos + Generic::RectTransformExtensions::GetScaledPos(
                                                         GetNode(), swipeEventData.Pos - m_grabScreen));
}

}  // namespace Vantry::UI
