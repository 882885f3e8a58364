/*
 * Runs a piano that demonstrates tunes and judges how the player repeats them. A matching event
 * starts a demonstration; UpdateComponent plays its notes as m_timer runs out, then waits for
 * m_timerDelayUserInput before announcing the end. Player presses enter through the one-argument
 * OnPress, which compares them with the next expected note and hands the verdict to the other
 * overload, where progress is counted and events are sent. m_indexPlayData is the number of the
 * current tune and moves on when the player completes it.
 */
#include "game/PianoGameController.h"

#include <algorithm>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "game/PianoKey.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace Ostrel::Cleaning {

using Vantry::Pretend::BaseSenderEv;

void PianoGameController::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                        Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Vantry::Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    // Keys and sound names are paired by position, so an empty slot in m_keys is skipped but still
    // uses up its name.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] != nullptr) {
            // A key without a sound name stays silent.
            m_keys[i]->InitPianoKey(this, m_sfxManager, i < m_sfxName.size() ? m_sfxName[i] : std::string());
        }
    }
    m_indexPlayData = 0;
    m_indexPlayDetail = 0;
    m_userInputCounter = 0;
    m_timerDelayUserInput.reset();
}

bool PianoGameController::OnReceiveEvent(const BaseSenderEv& ev, Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onPlaySample.Matches(ev, scope)) {
        return false;
    }
    if (!HasTune()) {
        Vantry::Platform::Log::Info("piano has played every tune: the request is ignored");
        return true;
    }
    // Starting a demonstration also discards the notes the player has entered so far.
    m_indexPlayDetail = 0;
    m_userInputCounter = 0;
    // A demonstration started over must not be ended by the end timer of the one it replaces.
    m_timerDelayUserInput.reset();
    m_timer.emplace(Tune()[0].Delay);
    return true;
}

void PianoGameController::UpdateComponent(float dt) {
    // UpdateTimer returning false means the time is up. The last note's key stays down until then.
    if (m_timerDelayUserInput.has_value() && !m_timerDelayUserInput->UpdateTimer(dt)) {
        OnRelease(m_prev);
        m_timerDelayUserInput.reset();
        SendNumbered(m_onPlaySampleDone);
    }
    if (m_timer.has_value() && !m_timer->UpdateTimer(dt)) {
        if (!HasTune() || m_indexPlayDetail >= static_cast<int>(Tune().size())) {
            m_timer.reset();
        } else {
            const int k = Tune()[static_cast<size_t>(m_indexPlayDetail)].Index;
            // The previous key is released first, so a tune with the same note twice in a row
            // presses that key anew.
            OnRelease(m_prev);
            OnPress(k, true, true);
            m_prev = k;
            ++m_indexPlayDetail;
            if (m_indexPlayDetail >= static_cast<int>(Tune().size())) {
                m_timer.reset();
                m_timerDelayUserInput.emplace(kSampleEndSeconds);
            } else {
                // Each delay counts from the note before: delays of 0.5 and 1 second put the notes
                // at about 0.5 and 1.5 seconds after the request. The new timer is first advanced
                // in the next update, so one update plays at most one note.
                m_timer.emplace(Tune()[static_cast<size_t>(m_indexPlayDetail)].Delay);
            }
        }
    }
    for (PianoKey* key : m_keys) {
        if (key != nullptr) {
            key->UpdateKey(dt);
        }
    }
}

void PianoGameController::OnPress(int indexKey) {
    if (!HasTune()) {
        // Every tune is done: the keys still sound, nothing is judged.
        if (PianoKey* key = Key(indexKey, "press")) {
            key->OnPress(true);
        }
        return;
    }
    // For a tune of keys 2, 4, 4 and a counter of 1, key 4 is correct. Key 2 is wrong and sets the
    // counter back to 0; that press is not taken as a new first note.
    const bool correct = m_userInputCounter >= 0 && m_userInputCounter < static_cast<int>(Tune().size()) &&
                         Tune()[static_cast<size_t>(m_userInputCounter)].Index == indexKey;
    OnPress(indexKey, correct, false);
}

void PianoGameController::OnPress(int indexKey, bool isCorrect, bool isSample) {
    PianoKey* key = Key(indexKey, "press");
    // Leaves before the counter is touched, so an index without a key neither advances nor spoils
    // the player's progress.
    if (key == nullptr) {
        return;
    }
    if (!isCorrect) {
        m_userInputCounter = 0;
        SendNumbered(m_onPlayWrong);
    } else if (!isSample && HasTune()) {
        ++m_userInputCounter;
        if (m_userInputCounter == static_cast<int>(Tune().size())) {
            // Sent before m_indexPlayData moves on, so the event carries the number of the tune
            // just finished.
            SendNumbered(m_onDone);
            m_userInputCounter = 0;
            m_indexPlayDetail = 0;
            ++m_indexPlayData;
            // A tune played along with its demonstration ends the demonstration too: left running, it
            // would go on with the next tune's notes, or announce that tune as shown, unasked.
            StopDemonstration();
            if (!HasTune()) {
                BroadcastEvent(m_onFinish);
            }
        }
    }
    key->OnPress(isCorrect);
}

void PianoGameController::StopDemonstration() {
    // Without a demonstration m_prev is only left over from an earlier one, and its key must not
    // be released.
    if (IsDemonstrating()) {
        OnRelease(m_prev);
    }
    m_timer.reset();
    m_timerDelayUserInput.reset();
}

void PianoGameController::OnRelease(int indexKey) {
    if (PianoKey* key = Key(indexKey, "release")) {
        key->OnRelease();
    }
}

int PianoGameController::KeyIndexOf(const PianoKey& key) const {
    const auto it = std::find(m_keys.begin(), m_keys.end(), &key);
    // The -1 for a foreign key is refused by Key, which logs it and returns null.
    return it == m_keys.end() ? -1 : static_cast<int>(it - m_keys.begin());
}

PianoKey* PianoGameController::Key(int index, const char* what) const {
    if (index < 0 || index >= static_cast<int>(m_keys.size()) ||
        m_keys[static_cast<size_t>(index)] == nullptr) {
        Vantry::Platform::Log::Info(std::string("piano has no key ") + std::to_string(index) + " to " + what +
                                    ": ignored");
        return nullptr;
    }
    return m_keys[static_cast<size_t>(index)];
}

void PianoGameController::SendNumbered(const BaseSenderEv& templ) {
    // Works on a copy, so the stored event keeps its plain id. At index 0 an id "done" is sent as
    // "done0"; appended to the original, the next would be "done01" instead of "done1".
    BaseSenderEv ev = templ;
    ev.m_eventId += std::to_string(m_indexPlayData);
    BroadcastEvent(ev);
}

}  // namespace Ostrel::Cleaning
