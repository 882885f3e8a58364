#include "pretend/input/PtdScrollable.h"

#include <cmath>

#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "platform/Rect.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/ScrollableCell.h"

namespace Vantry::Pretend {

PtdScrollable::PtdScrollable() = default;
// Cells first: they close their callbacks before the handlers they sit in can go.
PtdScrollable::~PtdScrollable() {
    m_cells.clear();
}

void PtdScrollable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    Platform::Node& node = GetNode();
    m_cells.clear();
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(node);
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners() += [this](const UI::SwipeEventData& ev) { OnBeginScroll(ev); };
    m_gestureHandler->OnSwipingListeners() += [this](const UI::SwipeEventData& ev) { OnScroll(ev); };
    m_gestureHandler->OnEndSwipeListeners() += [this](const UI::SwipeEventData& ev) { OnEndScroll(ev); };
    if (!m_isChildBlock) {
        for (PtdObject* object : node.GetBehavioursInSubtree<PtdObject>(true)) {
            // An object on the strip's own node already reaches it through the strip's handler; a cell
            // would scroll it twice per movement.
            if (&object->GetNode() == &node) {
                continue;
            }
            m_cells.push_back(std::make_unique<ScrollableCell>(*this, *object));
        }
    }
    m_scrollable = std::make_unique<UI::CScrollable>(node, m_axis, m_limit);
    m_fittedView = -1.0f;
    m_fittedStrip = -1.0f;
    FitLimitsToParent();
}

void PtdScrollable::FitLimitsToParent() {
    const Platform::Node* parent = GetNode().Parent();
    if (!m_limitToParent || !m_scrollable || parent == nullptr) {
        return;
    }
    const bool across = m_axis == UI::SwipeAxis::Horizontal;
    auto along = [across](Platform::Vector2 v) { return across ? v.x : v.y; };
    const Platform::Rect view = parent->Rect().LocalRect();
    const float viewLow = across ? view.x : view.y;
    const float viewLength = across ? view.width : view.height;
    const Platform::LayoutRect& rect = GetNode().Rect();
    const float length = along(rect.Size()) * std::fabs(along(rect.LocalScale()));
    if (std::fabs(viewLength - m_fittedView) < 1e-3f && std::fabs(length - m_fittedStrip) < 1e-3f) {
        return;
    }
    m_fittedView = viewLength;
    m_fittedStrip = length;
    // Where the strip's pivot is in the view for an anchored position of 0 on the axis.
    const float base = along(rect.LocalPosition()) - along(rect.AnchoredPosition());
    const float pivot = along(rect.Pivot());
    Platform::Vector2 limit;
    if (length > viewLength) {
        // Lowest: the strip's high end at the view's high edge; highest: its low end at the low edge.
        limit = {viewLow + viewLength - (1.0f - pivot) * length - base, viewLow + pivot * length - base};
    } else {
        const float centred = viewLow + viewLength / 2.0f + (pivot - 0.5f) * length - base;
        limit = {centred, centred};
    }
    m_limit = limit;
    m_scrollable->SetLimit(limit);
}

void PtdScrollable::ForgetNode(const Platform::Node& node) {
    std::erase_if(m_cells, [&](const std::unique_ptr<ScrollableCell>& cell) {
        return &cell->Object()->GetNode() == &node ||
               (cell->FirstParent() != nullptr && &cell->FirstParent()->GetNode() == &node);
    });
}

void PtdScrollable::UpdateComponent(float dt) {
    if (!m_isChildBlock) {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            m_cells[i]->UpdateCell();
        }
    }
    if (m_scrollable) {
        FitLimitsToParent();
        m_scrollable->UpdateScroll(dt);
    }
    // Ends a scroll whose strip went inactive under the finger, so that the next finger is heard.
    if (m_gestureHandler) {
        m_gestureHandler->UpdateHandler(dt);
    }
}

void PtdScrollable::OnBeginScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) {
        m_scrollable->OnBeginScroll();
    }
}

void PtdScrollable::OnScroll(const UI::SwipeEventData& ev) {
    if (m_scrollable) {
        m_scrollable->OnScroll(ev.Delta);
    }
}

void PtdScrollable::OnEndScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) {
        m_scrollable->OnEndScroll();
    }
}

}  // namespace Vantry::Pretend
