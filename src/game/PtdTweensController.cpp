/*
 * Answers a stop event by halting the owner's tweens, playing the reset tween there and then
 * broadcasting the event of the matched pattern. Two chainers take part: this component's own
 * plays the reset tween once at initialisation, the owner's plays it for events. m_isReseting
 * marks the stretch from the match to the end of the tween, when further matches only change what
 * will be broadcast.
 */
#include "game/PtdTweensController.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"

namespace Ostrel::Cleaning {

using Vantry::Pretend::BaseSenderEv;
using Vantry::Pretend::EventScope;

void PtdTweensController::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                        Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Vantry::Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    m_tweener.Add(GetNode(), true);
    m_isReseting = false;
    m_tweener.PlayExistingTween(m_tweenReset, [] {});
}

void PtdTweensController::StopSounds() {
    if (m_sfxManager == nullptr) {
        return;
    }
    for (const std::string& name : m_soundsToStop) {
        if (m_sfxManager->IsSoundPlaying(name)) {
            m_sfxManager->StopAudioByName(name, false, 0.0f);
        }
    }
}

bool PtdTweensController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || Owner() == nullptr) {
        return false;
    }
    Vantry::Tween::CTweenChainer& owner = Owner()->Tweener();
    if (owner.IsTweensPlaying(m_tweensPriority)) {
        return false;
    }
    for (const auto& pattern : m_tweensStopEvs) {
        if (!pattern.Matches(ev, scope)) {
            continue;
        }
        // Stored before the check below, so the latest match wins: if one pattern starts the reset
        // and a second matches midway, only the second one's event goes out at the end.
        m_afterResetEv = pattern.m_onStoppedEv;
        if (m_isReseting) {
            return true;
        }
        if (m_StopSounds) {
            StopSounds();
        }
        m_isReseting = true;
        owner.Stop();
        // The pose the scene started with may still be playing here: one group moves a tween at a time.
        m_tweener.Stop();
        const bool started = owner.PlayExistingTween(m_tweenReset, [this] {
            // Cleared before the broadcast, so a stop event raised in answer to it can begin a new
            // reset instead of being folded into this one.
            m_isReseting = false;
            BroadcastEvent(m_afterResetEv);
        });
        if (!started) {
            // No reset tween to wait for: the object is as reset as it gets.
            Vantry::Platform::Log::Info("ptd tweens controller on " + GetNode().Name() + " has no tween \"" +
                                        m_tweenReset + "\" to play: nothing to wait for");
            m_isReseting = false;
            BroadcastEvent(m_afterResetEv);
        }
        return true;
    }
    return false;
}

}  // namespace Ostrel::Cleaning
