/*
 * Scrolls a strip sideways by adding each swipe movement to its position and clamping the result.
 * Start finds the root node and hooks up the swipes; Update compares the root's width each frame
 * and recomputes the limits when it has changed, which also moves the strip to its upper limit.
 * Until the first computation both limits are 0, so a swipe would hold x at 0.
 */
#include "pretend/input/UIScrollable.h"

#include <algorithm>
#include <cmath>

#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "pretend/input/CGestureHandler.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::UI {

using Generic::RectTransformExtensions;

namespace {
// Widths closer than this count as unchanged, so float noise does not reset the strip's position.
constexpr float kWidthTolerance = 1e-3f;
}

UIScrollable::UIScrollable() = default;
UIScrollable::~UIScrollable() = default;

void UIScrollable::Start() {
    m_rectTransform = &GetNode().Rect();
    m_rootTransform = &GetNode();
    while (m_rootTransform->Parent() != nullptr) {
        m_rootTransform = m_rootTransform->Parent();
    }
    m_swipeHandler = std::make_unique<CGestureHandler>(GetNode());
    m_swipeHandler->SetDraggable();
    m_swipeHandler->OnStartSwipeListeners() += [this](const SwipeEventData& ev) { OnStartSwipe(ev); };
    m_swipeHandler->OnSwipingListeners() += [this](const SwipeEventData& ev) { OnSwiping(ev); };
    m_swipeHandler->OnEndSwipeListeners() += [this](const SwipeEventData& ev) { OnEndSwipe(ev); };
}

void UIScrollable::Update(float /*dt*/) {
    UpdateLimit();
}

void UIScrollable::OnStartSwipe(const SwipeEventData& /*ev*/) {}
void UIScrollable::OnEndSwipe(const SwipeEventData& /*ev*/) {}

void UIScrollable::OnSwiping(const SwipeEventData& ev) {
    if (m_rectTransform == nullptr) {
        return;
    }
    m_delta = RectTransformExtensions::GetScaledPos(GetNode(), ev.Delta);
    Platform::Vector2 pos = m_rectTransform->AnchoredPosition();
    // The clamp needs -m_right <= m_left, which holds because half in UpdateLimit is never
    // negative.
    pos.x = std::clamp(pos.x + m_delta.x, -m_right, m_left);
    m_rectTransform->SetAnchoredPosition(pos);
}

void UIScrollable::UpdateLimit() {
    if (m_rectTransform == nullptr || m_rootTransform == nullptr || m_reference == nullptr) {
        return;
    }
    const float rootWidth = RectTransformExtensions::Width(m_rootTransform->Rect());
    if (std::fabs(rootWidth - m_rootWidth) <= kWidthTolerance) {
        return;
    }
    m_rootWidth = rootWidth;
    // Content 3000 wide under a root 1000 wide gives half 1000; with c at 100 the strip may stand
    // from -1100 to 900.
    const float half = std::fabs(RectTransformExtensions::Width(m_reference->Rect()) - rootWidth) / 2.0f;
    const float c = m_reference->Rect().AnchoredPosition().x;
    m_left = half - c;
    m_right = half + c;
    Platform::Vector2 pos = m_rectTransform->AnchoredPosition();
    pos.x = m_left;
    m_rectTransform->SetAnchoredPosition(pos);
}

}  // namespace Vantry::UI
