/*
 * Keeps a component's on/off flag in step with its object's saved data. The flag starts from
 * m_isInactive, is overridden by a saved value in OnLoaded, and is then switched by matching
 * events, which also write it back. InitComponent has to run before OnLoaded, or it would
 * overwrite the loaded state.
 */
#include "pretend/PtdComponentActive.h"

#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"

namespace Vantry::Pretend {

void PtdComponentActive::InitComponent(Core::ISceneStarter& /*sceneStarter*/,
                                       IGameController& gameController) {
    m_gameController = &gameController;
    m_isActive = !m_isInactive;
}

void PtdComponentActive::Reinit() {
    m_isActive = !m_isInactive;
    // Written as every other change is: a flag an event wrote earlier would come back with the next load.
    if (Owner() != nullptr) {
        Owner()->ObjectData().InsertPair(
            KVData(SaveKeys::IsActive + ComponentId(), std::string(m_isActive ? "1" : "0")));
    }
}

void PtdComponentActive::OnLoaded() {
    if (Owner() == nullptr) {
        return;
    }
    int value = 0;
    // With no saved value the flag set by InitComponent stands; a saved 1 means on and any other
    // number off.
    if (Owner()->ObjectData().TryGetInt(SaveKeys::IsActive + ComponentId(), value)) {
        m_isActive = value == 1;
    }
}

bool PtdComponentActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Pattern order matters: when two patterns match the same event, the earlier one decides and
    // the later is not tried.
    for (const ActivatorEv& pattern : m_activateEvs) {
        if (!pattern.Matches(ev, scope, false)) {
            continue;
        }
        m_isActive = pattern.m_flag;
        if (Owner() != nullptr) {
            Owner()->ObjectData().InsertPair(
                KVData(SaveKeys::IsActive + ComponentId(), std::string(pattern.m_flag ? "1" : "0")));
        }
        return true;
    }
    return false;
}

void PtdComponentActive::SaveAfterDelivery(Core::GamePersisters& persisters) const {
    // Before InitComponent there is no controller to wait for, so the save happens at once.
    if (m_gameController != nullptr) {
        m_gameController->SaveAfterDelivery(persisters);
    } else {
        persisters.SaveRunning();
    }
}

void PtdComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    if (!ev.IsSendable() || m_gameController == nullptr) {
        return;
    }
    m_gameController->BroadcastEvent(Owner(), ev);
}

}  // namespace Vantry::Pretend
