/*
 * Turns press gestures on the owner into start, exceed and release events. One timer, built at
 * init from m_duration, is advanced by OnPress, and m_isAdditive decides whether a release
 * restarts it.
 */
#include "pretend/input/PtdPressable.h"

#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"

namespace Vantry::Pretend {

void PtdPressable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    if (Owner() != nullptr) {
        UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetPressable();
        gestures.OnStartPressListeners().Add([this] { OnStartPress(); }, ListenerOwner());
        gestures.OnPressingListeners().Add([this](float dt) { OnPress(dt); }, ListenerOwner());
        gestures.OnEndPressListeners().Add([this](float total) { OnReleasePress(total); }, ListenerOwner());
    }
    m_timer.emplace(m_duration);
}

void PtdPressable::OnStartPress() {
    if (IsActive() && m_hasStartPressEv) {
        BroadcastEvent(m_startPressEv);
    }
}

void PtdPressable::OnPress(float dt) {
    // The hold time counts while inactive too; only the events wait for the active flag.
    if (!m_timer || m_timer->UpdateTimer(dt)) {
        return;
    }
    if (m_isAdditive) {
        // Emptying the optional stops further counting, so an additive press fires at most once,
        // and a duration reached while inactive is spent without an event.
        m_timer.reset();
    } else {
        m_timer->Reset();
    }
    if (IsActive() && m_hasExceedEv) {
        BroadcastEvent(m_exceedDurationEv);
    }
}

void PtdPressable::OnReleasePress(float /*dt*/) {
    // With a duration of 2, presses of 1.5 and 1 add up to fire only when additive; otherwise the
    // second starts from zero.
    if (!m_isAdditive && m_timer) {
        m_timer->Reset();
    }
    if (IsActive() && m_hasReleaseEv) {
        BroadcastEvent(m_releaseEv);
    }
}

}  // namespace Vantry::Pretend
