/*
 * Runs the rate prompt from counted plays to a stored answer. StartSystem looks up the sound
 * manager and the persister, gathers the tweens of the buttons and the view, hides the view and
 * binds the buttons. Show opens the view, a click goes through OnButtonPress to a press tween, and
 * the end of that tween leads to OnAnswered, which hides the view and records a final answer.
 * UpdateSystem has to keep running, because the answer waits for the press tween to end.
 */
#include "rateprompt/RateGameManager.h"

#include <limits>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Runtime.h"
#include "rateprompt/RatePersister.h"

namespace RateGameSystem {

using Vantry::Platform::Log;
using Vantry::Platform::Node;

void RateGameManager::StartSystem(Vantry::Core::VantryEngine& gameEngine) {
    auto* audio = gameEngine.GetSystem<Vantry::Audio::AudioSystem>();
    m_sfxManager = audio != nullptr ? audio->GetManager<Vantry::Audio::SfxManager>() : nullptr;
    m_gamePersisters = gameEngine.GetSystem<Vantry::Core::GamePersisters>();
    m_persister = m_gamePersisters != nullptr ? m_gamePersisters->GetPersister<RatePersister>() : nullptr;
    // Setup goes on without a persister; Show and AddCount then return early.
    if (m_persister == nullptr) {
        Log::Warning("rate game : no rate persister; the prompt is off");
    }
    m_buttonPressTweener = std::make_unique<Vantry::Tween::CTweenChainer>();
    for (Node* button : {m_buttonClose, m_buttonYes, m_buttonNo}) {
        if (button != nullptr) {
            m_buttonPressTweener->Add(*button, true);
        }
    }
    m_visibilityTweener = std::make_unique<Vantry::Tween::CTweenChainer>();
    if (m_viewObj != nullptr) {
        m_visibilityTweener->Add(*m_viewObj, true);
        m_viewObj->SetActive(false);
    }
    BindButton(m_buttonYes, "ok");
    BindButton(m_buttonNo, "no");
    BindButton(m_buttonClose, "close");
}

void RateGameManager::BindButton(Node* button, const char* name) {
    if (button == nullptr) {
        return;
    }
    // The listener keeps its own copy of the id, since it runs after this call has returned.
    const std::string id = name;
    button->GetOrAddEventTrigger().AddListener(
        Vantry::Platform::PointerEventKind::Click, this,
        [this, id](const Vantry::Platform::PointerEventData&) { OnButtonPress(id); });
}

void RateGameManager::UpdateSystem(float dt) {
    if (m_buttonPressTweener != nullptr) {
        m_buttonPressTweener->Update(dt);
    }
    if (m_visibilityTweener != nullptr) {
        m_visibilityTweener->Update(dt);
    }
}

bool RateGameManager::IsExceedCounter() const {
    return m_persister != nullptr && m_persister->RateGameCount() >= m_showCounter;
}

void RateGameManager::AddCount() {
    if (m_persister == nullptr || m_persister->StopRateGame()) {
        return;
    }
    const std::int32_t count = m_persister->RateGameCount();
    if (count < std::numeric_limits<std::int32_t>::max()) {
        m_persister->SetRateGameCount(count + 1);
    }
}

bool RateGameManager::IsShown() const {
    return m_viewObj != nullptr && m_viewObj->IsActiveSelf();
}

void RateGameManager::Show(bool checkCounter) {
    // With a threshold of 5 and the counter checked, counts 0 to 4 return here and 5 shows the
    // prompt. Passing false skips the threshold only: an earlier answer still blocks it.
    if (m_persister == nullptr || m_viewObj == nullptr || m_persister->StopRateGame() ||
        (checkCounter && m_persister->RateGameCount() < m_showCounter)) {
        return;
    }
    // The count restarts when the prompt appears, not when it is answered, so after a close a
    // checked prompt needs a full round of plays again.
    m_persister->SetRateGameCount(0);
    m_isAnswering = false;
    m_viewObj->SetActive(true);
    m_visibilityTweener->PlayExistingTween("tw_show", [] {});
}

void RateGameManager::Hide() {
    if (m_viewObj == nullptr) {
        return;
    }
    m_viewObj->SetActive(false);
    m_visibilityTweener->PlayExistingTween("tw_hide", [] {});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (m_isAnswering || m_buttonPressTweener == nullptr || !IsShown()) {
        return;
    }
    const bool answers = buttonName == "ok" || buttonName == "no";
    // Closing needs no persister, but an answer does: OnAnswered relies on this check when it
    // writes through m_persister.
    if (answers && (m_persister == nullptr || m_persister->StopRateGame())) {
        return;
    }
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound("pop", 1, 0.0f, false, nullptr);
    }
    // The callback runs after this call, so it captures a copy of the name. If no idle tween has
    // the id, such as "onpressok", nothing plays, OnAnswered is not called and the flag stays
    // clear, leaving the buttons usable.
    const std::string name = buttonName;
    if (m_buttonPressTweener->PlayExistingTween("onpress" + name, [this, name] { OnAnswered(name); })) {
        m_isAnswering = true;
    }
}

void RateGameManager::OnAnswered(const std::string& buttonName) {
    Hide();
    if (buttonName != "ok" && buttonName != "no") {
        return;
    }
    // Set before SaveAll so that the saved record holds the answer, and before the store link is
    // opened.
    m_persister->SetStopRateGame(true);
    if (m_gamePersisters != nullptr) {
        m_gamePersisters->SaveAll();
    }
    if (buttonName == "ok" && !m_rateGameUrlAndroid.empty()) {
        if (Vantry::Platform::Runtime* rt = GetRuntime()) {
            rt->Links().Open(m_rateGameUrlAndroid, m_storeScheme);
        }
    }
}

}  // namespace RateGameSystem
