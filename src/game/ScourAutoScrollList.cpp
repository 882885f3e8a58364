#include "game/ScourAutoScrollList.h"

#include <algorithm>

#include "platform/ForgetFreed.h"
#include "platform/Node.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/PtdScrollable.h"
#include "tween/CTweenMove.h"

namespace Ostrel::Cleaning {

ScourAutoScrollList::ScourAutoScrollList() = default;
ScourAutoScrollList::~ScourAutoScrollList() = default;

void ScourAutoScrollList::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                        Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_isDone.assign(m_items.size(), false);
    m_scrollRect = m_scroll != nullptr ? &m_scroll->GetNode() : nullptr;
    Vantry::Platform::ListenInStageOf(m_freed, GetNode(), [this](const Vantry::Platform::Node& n) {
        if (&n == m_scrollRect) {
            // The slide moves that node.
            m_tweenMove.reset();
        }
        Vantry::Platform::ForgetFreed(n, m_scrollRect);
    });
    // No items: nothing to slide to, and no width to share out.
    m_scrollItemSize = m_scrollRect != nullptr && !m_items.empty()
                           ? m_scrollRect->Rect().Size().x / static_cast<float>(m_items.size())
                           : 0.0f;
    // The highest position, whichever way round the limits were written.
    m_scrollMaxPos = m_scroll != nullptr ? std::max(m_scroll->m_limit.x, m_scroll->m_limit.y) : 0.0f;
}

bool ScourAutoScrollList::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                         Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    const auto done = std::find_if(m_items.begin(), m_items.end(), [&](const ItemOnList& item) {
        return item.m_onDoneEv.Matches(ev, scope);
    });
    if (done == m_items.end()) {
        return false;
    }
    m_isDone[static_cast<size_t>(done - m_items.begin())] = true;
    const auto open = std::find(m_isDone.begin(), m_isDone.end(), false);
    if (open == m_isDone.end()) {
        // Nothing left to show: a slide still on its way towards an item done since stops where it is, so
        // a list whose items are all done at once stays put.
        m_tweenMove.reset();
        return true;
    }
    if (m_scrollRect == nullptr) {
        return true;
    }
    const float i = static_cast<float>(open - m_isDone.begin());
    // Limits that follow the screen's shape may have changed since the start.
    m_scrollMaxPos = std::max(m_scroll->m_limit.x, m_scroll->m_limit.y);
    // Limits given either way round still bound the slide.
    const float low = std::min(m_scroll->m_limit.x, m_scrollMaxPos);
    const float high = std::max(m_scroll->m_limit.x, m_scrollMaxPos);
    const float x = std::clamp(m_scrollMaxPos - i * m_scrollItemSize, low, high);
    const float y = m_scrollRect->Rect().AnchoredPosition().y;
    m_tweenMove = std::make_unique<Vantry::Tween::CTweenMove>(m_scrollRect, Vantry::Platform::Vector2{x, y},
                                                              kSlideSeconds, Vantry::Tween::Easing::Linear,
                                                              Vantry::Tween::TargetType::RectTransform);
    m_tweenMove->Setup();
    m_tweenMove->Play();
    return true;
}

void ScourAutoScrollList::UpdateComponent(float dt) {
    if (!IsActive() || m_tweenMove == nullptr) {
        return;
    }
    // A finger on the list takes it over: the slide gives way rather than pull the list from under it.
    const Vantry::UI::CScrollable* scroller = m_scrollRect != nullptr ? m_scroll->Scroller() : nullptr;
    if (scroller != nullptr && scroller->IsScrolling()) {
        m_tweenMove.reset();
        return;
    }
    m_tweenMove->UpdateTween(dt);
}

}  // namespace Ostrel::Cleaning
