#include "pretend/input/PtdTappable.h"

#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/input/CGestureHandler.h"

namespace Vantry::Pretend {

void PtdTappable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    const auto count = static_cast<std::int32_t>(m_tapData.size());
    // A start outside the cycle (past its end, or negative) stands at the last entry, so the first tap
    // sends entry 0.
    m_idx = m_startIdx >= 0 && m_startIdx < count ? m_startIdx : count - 1;
    if (count == 0) {
        m_idx = 0;
        Platform::Log::Info("ptd tappable on " + GetNode().Name() + " has no tap events: taps are ignored");
    }
    if (Owner() != nullptr) {
        UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetTappable();
        gestures.OnTapListeners().Add([this](Platform::Vector2 pos) { OnTap(pos); }, ListenerOwner());
    }
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
}

void PtdTappable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    int saved = 0;
    if (!Owner()->ObjectData().TryGetInt(SaveKeys::TappableIndex + ComponentId(), saved)) {
        return;
    }
    if (saved < 0 || saved >= static_cast<int>(m_tapData.size())) {
        Platform::Log::Info("ptd tappable on " + GetNode().Name() + " ignores saved index " +
                            std::to_string(saved) + ": the cycle has " + std::to_string(m_tapData.size()) +
                            " entries");
        return;
    }
    m_idx = saved;
}

bool PtdTappable::IsTappable() const {
    return IsActive() && !m_tapDelayTimer.has_value();
}

void PtdTappable::OnTap(Platform::Vector2 /*pos*/) {
    if (!IsTappable() || m_tapData.empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(m_tapData.size());
    m_idx = m_idx + 1 >= count || m_idx < 0 ? 0 : m_idx + 1;
    if (m_hasNextTapDelay) {
        m_tapDelayTimer.emplace(m_delayTapTime);
    }
    // Stored before the event goes out: an answer may leave the scene, which saves it at once.
    if (Owner() != nullptr) {
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::TappableIndex + ComponentId(), m_idx));
    }
    // A copy: an answer to the event may change the scene's data.
    const TapSenderEv e = m_tapData[static_cast<size_t>(m_idx)];
    if (m_sfxManager != nullptr && !e.m_sfxs.empty()) {
        m_sfxManager->PlaySound(e.m_sfxs);
    }
    BroadcastEvent(e);
}

void PtdTappable::UpdateComponent(float dt) {
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) {
        m_tapDelayTimer.reset();
    }
}

}  // namespace Vantry::Pretend
