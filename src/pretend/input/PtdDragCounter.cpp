#include "pretend/input/PtdDragCounter.h"

#include <algorithm>

#include "audio/SfxManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

void PtdDragCounter::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDragSnapBack::InitComponent(sceneStarter, gameController);
    m_done = false;
    m_counterDone = 0;
    // Every spot reports once, so a missing or repeated one would keep the tool from ever finishing.
    std::vector<PtdDragCounterReceiver*> spots;
    for (PtdDragCounterReceiver* target : m_targets) {
        if (target == nullptr || std::find(spots.begin(), spots.end(), target) != spots.end()) {
            Platform::Log::Info("drag counter on " + GetNode().Name() + " skips a missing or repeated spot");
            continue;
        }
        spots.push_back(target);
    }
    m_targets = std::move(spots);
}

void PtdDragCounter::OnStartGame() {
    PtdDragSnapBack::OnStartGame();
    m_counterDone = 0;
    for (const PtdDragCounterReceiver* target : m_targets) {
        m_counterDone += target->IsDone() ? 1 : 0;
    }
    m_done = !m_targets.empty() && m_counterDone >= static_cast<std::int32_t>(m_targets.size());
    if (!m_done) {
        return;
    }
    SetIsActive(false);
    // A tool a save left lying where its last rub was goes back to its place before the child sees it.
    if (Owner() != nullptr && !m_lockSwipe) {
        SnapBack(0.0f);
    }
}

void PtdDragCounter::OnSwiping(const UI::SwipeEventData& ev) {
    if (m_lockSwipe || m_done) {
        return;
    }
    PtdDraggable::OnSwiping(ev);
    // Only a drag of this tool rubs: not a gesture that never picked it up, nor one on a switched-off tool.
    if (!m_hasDragged || !IsActive() || m_checkArea == nullptr) {
        return;
    }
    const Platform::Rect area = RectTransformExtensions::RectAgainstRoot(*m_checkArea);
    bool anyCounted = false;
    // By index: a spot that finishes may broadcast, and listeners may change what this tool holds.
    for (size_t i = 0; i < m_targets.size() && !m_done; ++i) {
        PtdDragCounterReceiver* spot = m_targets[i];
        Platform::Node* rect = spot != nullptr ? spot->GetRectTransform() : nullptr;
        if (rect == nullptr || !RectExt::Intersects(area, RectTransformExtensions::RectAgainstRoot(*rect))) {
            continue;
        }
        bool counted = false;
        spot->IncCounter(m_tweenCount, *this, counted);
        anyCounted = anyCounted || counted;
    }
    if (anyCounted && m_sfxManager != nullptr && !m_sfxs.empty()) {
        m_sfxManager->PlaySound(m_sfxs);
    }
}

void PtdDragCounter::OnEndSwipe(const UI::SwipeEventData& ev) {
    if (m_lockSwipe || m_done) {
        return;
    }
    PtdDragSnapBack::OnEndSwipe(ev);
}

void PtdDragCounter::OnCounterDone() {
    if (m_done) {
        return;
    }
    ++m_counterDone;
    if (m_counterDone < static_cast<std::int32_t>(m_targets.size())) {
        return;
    }
    Finish();
}

void PtdDragCounter::ForgetNode(const Platform::Node& node) {
    PtdDragSnapBack::ForgetNode(node);
    for (size_t i = m_targets.size(); i-- > 0;) {
        PtdDragCounterReceiver* spot = m_targets[i];
        if (spot == nullptr || &spot->GetNode() != &node) {
            continue;
        }
        // A spot counted done no longer counts: it is not in the list any more.
        if (spot->IsDone() && m_counterDone > 0) {
            --m_counterDone;
        }
        m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PtdDragCounter::UpdateComponent(float dt) {
    PtdDragSnapBack::UpdateComponent(dt);
    // Spots that went may leave only done ones: the tool finishes here rather than while nodes are freed.
    if (!m_done && !m_targets.empty() && m_counterDone >= static_cast<std::int32_t>(m_targets.size())) {
        Finish();
    }
}

void PtdDragCounter::Finish() {
    m_done = true;
    SetIsActive(false);
    GoHome();
    BroadcastEvent(m_onAllCounterDoneEv);
}

void PtdDragCounter::GoHome() {
    if (m_lockSwipe) {
        return;
    }
    // Finished under the finger: the drag ends here, as a release would end it, and the tool glides back to
    // its place instead of lying where the child was rubbing, busy and in the way of what is under it.
    // Let go already, it is on its way back or there.
    if (m_hasDragged) {
        PtdDraggable::OnEndSwipe(UI::SwipeEventData());
        SnapBack();
    }
}

}  // namespace Vantry::Pretend
