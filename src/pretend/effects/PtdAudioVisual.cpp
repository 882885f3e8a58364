/*
 * Starts or stops a tween and plays sounds when an event matches, and remembers the tween for the
 * next visit. OnReceiveEvent picks the first matching pattern and PlayAudioVisual carries it out,
 * writing the tween's id into the owner's object data. OnLoaded reads that id back and jumps the
 * tween to its end.
 */
#include "pretend/effects/PtdAudioVisual.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/effects/TweenReactions.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Pretend {

void PtdAudioVisual::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    if (Owner() != nullptr && !m_onStartTweenIds.empty()) {
        Owner()->Tweener().PlayExistingTween(m_onStartTweenIds);
    }
}

void PtdAudioVisual::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    std::string last;
    // The component id in the key keeps several of these components on one object from overwriting
    // each other's record.
    if (Owner()->ObjectData().TryGetString(SaveKeys::LastPlayedTween + ComponentId(), last) &&
        !last.empty()) {
        // Only that tween jumps to its end: the object's other running tweens, and their callbacks, are not
        // this component's.
        Owner()->Tweener().JumpExistingTween(last);
    }
}

bool PtdAudioVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const AudioVisualEv& pattern : m_audioVisualEvs) {
        if (pattern.Matches(ev, scope, false)) {
            PlayAudioVisual(pattern);
            return true;
        }
    }
    return false;
}

void PtdAudioVisual::PlayAudioVisual(const AudioVisualEv& pattern) {
    if (Owner() == nullptr) {
        return;
    }
    // A copy: the done event sent on the way may reach handlers that change this component.
    const AudioVisualEv ev = pattern;
    const std::string& id = ev.m_tween.m_tweenId;
    if (!id.empty()) {
        if (ev.m_tween.m_shouldStop) {
            Owner()->Tweener().StopTween(id);
            // A stopped tween sends its done event at once; a played one hands it over to be sent
            // on completion.
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else {
            // The id is stored when the tween starts, not when it ends, so leaving halfway still
            // brings back the finished look.
            Owner()->ObjectData().InsertPair(KVData(SaveKeys::LastPlayedTween + ComponentId(), id));
            Owner()->Tweener().PlayExistingTween(id,
                                                 SendWhenDone(GameController(), Owner(), ev.m_onDoneTweenEv));
        }
    }
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(ev.m_sfxs);
    }
}

}  // namespace Vantry::Pretend
