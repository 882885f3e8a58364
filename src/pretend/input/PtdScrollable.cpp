#include "pretend/input/PtdScrollable.h"

#include "platform/Node.h"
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
        m_scrollable->UpdateScroll(dt);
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
