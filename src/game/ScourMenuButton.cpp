/*
 * Connects a click on its node to one method of the menu. Awake registers OnTap with the node's
 * event trigger, a tap plays the clip and then runs the chosen action, and OnDestroy removes the
 * listener again.
 */
#include "game/ScourMenuButton.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/ScourMenu.h"
#include "platform/Fields.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"

namespace Ostrel::Cleaning {

using Vantry::Platform::PointerEventData;
using Vantry::Platform::PointerEventKind;

void ScourMenuButton::Fields(Vantry::Platform::FieldVisitor& v) {
    v.Field("m_menu", m_menu);
    v.Field("m_action", m_action);
    v.Field("m_sound", m_sound);
}

void ScourMenuButton::Awake() {
    GetNode().GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                                 [this](const PointerEventData& d) { OnTap(d); });
}

void ScourMenuButton::OnDestroy() {
    // The listener holds `this`, so it must go before the button does. It is found by the same
    // owner pointer that Awake passed.
    if (auto* t = GetNode().GetEventTrigger()) {
        t->RemoveAll(this);
    }
}

void ScourMenuButton::OnTap(const PointerEventData& /*data*/) {
    if (!m_sound.empty()) {
        if (auto* sfx = Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance())) {
            sfx->PlaySound(m_sound, 1, 0.0f, false);
        }
    }
    // Tested after the sound, so a button without a menu still clicks audibly.
    if (m_menu == nullptr) {
        return;
    }
    // There is no default: a new action needs a case here as well as a higher kEnumCount, or its
    // tap does nothing more than play the sound.
    switch (m_action) {
        case ScourMenuAction::ToGame:
            m_menu->ToGame();
            break;
        case ScourMenuAction::ToggleSound:
            m_menu->ToggleSound();
            break;
        case ScourMenuAction::ToggleBGM:
            m_menu->ToggleBGM();
            break;
        case ScourMenuAction::MoreGames:
            m_menu->OnMoreGames1();
            break;
    }
}

}  // namespace Ostrel::Cleaning
