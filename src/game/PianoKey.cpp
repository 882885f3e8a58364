/*
 * Passes touches on one key to the piano's controller and plays the sound and tween for a press or
 * release. OnDown and OnUp send only this key's number; whether a press was right is decided
 * elsewhere and comes in through OnPress. InitPianoKey has to run first, as touches are ignored
 * while there is no controller.
 */
#include "game/PianoKey.h"

#include "audio/SfxManager.h"
#include "game/PianoGameController.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"

namespace Ostrel::Cleaning {

using Vantry::Platform::PointerEventData;
using Vantry::Platform::PointerEventKind;

void PianoKey::InitPianoKey(PianoGameController* controller, Vantry::Audio::SfxManager* sfxManager,
                            std::string sfxName) {
    m_controller = controller;
    m_sfxManager = sfxManager;
    m_sfxName = std::move(sfxName);
    // A fresh chainer each time, so calling this again does not add the node on top of what was
    // collected before.
    m_tweener = Vantry::Tween::CTweenChainer(Vantry::Tween::TweenerType::Simultaneous);
    m_tweener.Add(GetNode(), true);
}

void PianoKey::OnPress(bool isCorrect) {
    ++m_presses;
    m_lastCorrect = isCorrect;
    if (m_sfxManager != nullptr && !m_sfxName.empty()) {
        m_sfxManager->PlaySound(m_sfxName, 1, 0.0f, false);
    }
    // A release still fading the key out would run on beside the press and put its light out again.
    m_tweener.StopTween("tw_release");
    m_tweener.PlayExistingTween(isCorrect ? "tw_correct" : "tw_wrong", [] {});
}

void PianoKey::OnRelease() {
    ++m_releases;
    m_tweener.PlayExistingTween("tw_release", [] {});
}

void PianoKey::Awake() {
    auto& trigger = GetNode().GetOrAddEventTrigger();
    trigger.AddListener(PointerEventKind::Down, this, [this](const PointerEventData& d) { OnDown(d); });
    trigger.AddListener(PointerEventKind::Up, this, [this](const PointerEventData& d) { OnUp(d); });
}

void PianoKey::OnDestroy() {
    // The listeners hold a bare pointer to this key, so they must go before it does. The lookup
    // does not create a trigger just to empty it.
    if (auto* t = GetNode().GetEventTrigger()) {
        t->RemoveAll(this);
    }
}

void PianoKey::OnDown(const PointerEventData& /*data*/) {
    if (m_controller != nullptr) {
        m_controller->OnPress(m_controller->KeyIndexOf(*this));
    }
}

void PianoKey::OnUp(const PointerEventData& /*data*/) {
    if (m_controller != nullptr) {
        m_controller->OnRelease(m_controller->KeyIndexOf(*this));
    }
}

}  // namespace Ostrel::Cleaning
