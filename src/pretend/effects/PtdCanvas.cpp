/*
 * Paints by moving ready-made nodes, called dabs, to the places a tool reaches. InitComponent
 * fills the list with the reference node and copies of it, all hidden; Draw then takes them in
 * list order and shows them. The canvas keeps plain pointers to nodes, so Forget drops each one as
 * the stage frees it and keeps the position in the list right.
 */
#include "pretend/effects/PtdCanvas.h"

#include <algorithm>
#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "util/FloatCompare.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Platform::Node;

void PtdCanvas::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_renderers.clear();
    m_curIdx = 0;
    // This also keeps a negative capacity from turning into a huge size in the reserve below.
    if (m_maxCapacity <= 0 || m_canvasArea == nullptr || m_reference == nullptr) {
        Platform::Log::Info("ptd canvas on " + GetNode().Name() + " has no dabs (capacity " +
                            std::to_string(m_maxCapacity) + (m_canvasArea == nullptr ? ", no area" : "") +
                            (m_reference == nullptr ? ", no reference" : "") + "): it does not draw");
        return;
    }
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    m_renderers.reserve(static_cast<std::size_t>(m_maxCapacity));
    // The reference is itself the first dab, so a capacity of 5 makes 4 copies.
    CreateRenderer(m_reference);
    for (std::int32_t i = 1; i < m_maxCapacity; ++i) {
        CreateRenderer(nullptr);
    }
}

void PtdCanvas::CreateRenderer(Node* img) {
    if (m_canvasArea == nullptr || m_reference == nullptr) {
        return;
    }
    Node* dab = img;
    if (dab == nullptr) {
        Platform::Stage* stage = m_reference->GetStage();
        if (stage == nullptr) {
            return;
        }
        // When InitComponent gets to the copies, the reference has already moved below the canvas
        // area, so they start there too.
        dab = stage->Instantiate(*m_reference, m_reference->Parent(), false);
        if (dab == nullptr) {
            return;
        }
        dab->SetName(m_reference->Name());
    }
    dab->Rect().SetAnchoredPosition({0, 0});
    dab->SetParent(m_canvasArea, true);
    dab->SetActive(false);
    m_renderers.push_back(dab);
}

bool PtdCanvas::CanDraw(Platform::Vector2 pos) const {
    // Only shown dabs count: the hidden ones all wait at the centre, which would stay unpaintable for good.
    return std::none_of(m_renderers.begin(), m_renderers.end(), [pos](const Node* dab) {
        const Platform::Vector2 p = dab->Rect().WorldPosition();
        return dab->IsActiveSelf() && Generic::Approximately(p.x, pos.x) &&
               Generic::Approximately(p.y, pos.y);
    });
}

// A tool held still uses up one dab only, because CanDraw refuses a place that a shown dab already
// covers.
void PtdCanvas::Draw(Platform::Vector2 pos, Platform::Color color) {
    // Without dabs there is nothing to move, and no last dab to fall back on.
    if (m_renderers.empty() || !CanDraw(pos)) {
        return;
    }
    if (m_curIdx >= m_renderers.size()) {
        // With 3 dabs, the fourth new place finds the index at 3. A recyclable canvas goes back to
        // dab 0; another takes dab 2 again, and does so for every later place.
        m_curIdx = m_isRecycleable ? 0 : m_renderers.size() - 1;
    }
    Node* dab = m_renderers[m_curIdx];
    // Place, size and colour are set before the dab is shown.
    dab->Rect().SetWorldPosition(pos);
    Generic::RectTransformExtensions::SetSize(dab->Rect(), m_size);
    if (Platform::Image* image = dab->GetImage()) {
        image->SetColor(color);
    }
    dab->SetActive(true);
    ++m_curIdx;
}

void PtdCanvas::Forget(const Node& node) {
    // The reference is normally a dab as well, so the search below still has to run after this.
    if (&node == m_reference) {
        m_reference = nullptr;
    }
    if (&node == m_canvasArea) {
        m_canvasArea = nullptr;
    }
    const auto it = std::find(m_renderers.begin(), m_renderers.end(), &node);
    if (it == m_renderers.end()) {
        return;
    }
    // The dabs after it move down one place; the next one to use stays the same dab.
    if (static_cast<std::size_t>(it - m_renderers.begin()) < m_curIdx) {
        // With dabs A, B, C, D and C next at index 2, losing A makes the index 1, which is C
        // again. Losing C itself leaves the index alone, and D comes next.
        --m_curIdx;
    }
    m_renderers.erase(it);
}

}  // namespace Vantry::Pretend
