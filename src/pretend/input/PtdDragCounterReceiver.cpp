#include "pretend/input/PtdDragCounterReceiver.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/input/PtdDragCounter.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Pretend {

void PtdDragCounterReceiver::InitComponent(Core::ISceneStarter& sceneStarter,
                                           IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rect = &GetNode();
    if (m_maxCounter < 1) {
        // A spot that needs no rub could never be counted, and its tool never finished.
        Platform::Log::Info("drag counter receiver on " + GetNode().Name() + " needs " +
                            std::to_string(m_maxCounter) + " rubs; taking 1");
        m_maxCounter = 1;
    }
    m_counter = 0;
    m_isPlaying = false;
    m_playingTween.clear();
    m_playingFor = nullptr;
    ++m_run;
}

void PtdDragCounterReceiver::OnLoaded() {
    PtdComponentActive::OnLoaded();
    int saved = 0;
    if (Owner() == nullptr || !Owner()->ObjectData().TryGetInt(SaveKeys::DragCount + ComponentId(), saved)) {
        return;
    }
    // A damaged count may not go below nothing nor past the last rub.
    m_counter = std::clamp<std::int32_t>(saved, 0, m_maxCounter);
    if (m_counter >= m_maxCounter) {
        SetIsActive(false);
    }
}

void PtdDragCounterReceiver::ForgetNode(const Platform::Node& node) {
    if (m_playingFor != nullptr && &m_playingFor->GetNode() == &node) {
        m_playingFor = nullptr;
    }
}

void PtdDragCounterReceiver::IncCounter(std::string_view tweenName, PtdDragCounter& dragCounter,
                                        bool& isPlayCountSfx) {
    isPlayCountSfx = false;
    if (Owner() == nullptr) {
        return;
    }
    Tween::CTweenChainer& tweener = Owner()->Tweener();
    // A run whose tween was stopped from outside never calls back: finish it here, or the spot would stay
    // uncountable for good.
    if (m_isPlaying && !tweener.IsTweenPlaying(m_playingTween)) {
        OnCountTweenDone(m_run);
    }
    if (!IsActive() || m_counter >= m_maxCounter || m_isPlaying) {
        return;
    }
    // The reaction is still playing (started by someone else): this rub does not count, and the next one
    // after it may.
    if (tweener.IsTweenPlaying(tweenName)) {
        return;
    }
    ++m_counter;
    Owner()->ObjectData().InsertPair(KVData(SaveKeys::DragCount + ComponentId(), m_counter));
    m_isPlaying = true;
    m_playingTween = std::string(tweenName);
    m_playingFor = &dragCounter;
    isPlayCountSfx = true;
    const std::uint32_t run = ++m_run;
    if (!tweener.PlayExistingTween(tweenName, [this, run] { OnCountTweenDone(run); })) {
        // No tween with that id: nothing will call back, so the rub is over at once.
        OnCountTweenDone(run);
    }
}

void PtdDragCounterReceiver::OnCountTweenDone(std::uint32_t run) {
    if (run != m_run || !m_isPlaying) {
        return;
    }
    m_isPlaying = false;
    PtdDragCounter* tool = m_playingFor;
    m_playingFor = nullptr;
    if (m_counter < m_maxCounter) {
        return;
    }
    SetIsActive(false);
    BroadcastEvent(m_evExceedCounter);
    if (tool != nullptr) {
        tool->OnCounterDone();
    }
}

}  // namespace Vantry::Pretend
