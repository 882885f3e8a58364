/*
 * Opens the named scene on a tap or when the waiting time is up, whichever comes first. Awake ties
 * the click to OnTap and Update adds up the frame times; both end in Leave, where m_left lets only
 * the first call through.
 */
#include "game/ScourPlayButton.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Runtime.h"

namespace Ostrel::Cleaning {

using Vantry::Platform::PointerEventData;
using Vantry::Platform::PointerEventKind;

void ScourPlayButton::Fields(Vantry::Platform::FieldVisitor& v) {
    v.Field("m_sceneName", m_sceneName);
    v.Field("m_sound", m_sound);
    v.Field("m_leaveAfter", m_leaveAfter);
}

void ScourPlayButton::Awake() {
    GetNode().GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                                 [this](const PointerEventData& d) { OnTap(d); });
}

void ScourPlayButton::OnDestroy() {
    // The listener holds `this`, so it is taken off the trigger before the button is gone.
    if (auto* t = GetNode().GetEventTrigger()) {
        t->RemoveAll(this);
    }
}

void ScourPlayButton::OnTap(const PointerEventData& /*data*/) {
    // Counted before Leave decides anything, so a tap after the scene was asked for still counts
    // and sounds.
    ++m_taps;
    if (!m_sound.empty()) {
        if (auto* sfx = Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance())) {
            sfx->PlaySound(m_sound, 1, 0.0f, false);
        }
    }
    Leave();
}

void ScourPlayButton::Update(float dt) {
    m_time += dt;
    // Stays true in later frames too; m_left turns those repeated calls into nothing.
    if (m_time >= m_leaveAfter) {
        Leave();
    }
}

void ScourPlayButton::Leave() {
    // One load: a tap in the last frame of the wait must not ask twice.
    if (m_left) {
        return;
    }
    // Set before the load is tried, so a scene that cannot be opened is logged once and not asked
    // for again in each frame.
    m_left = true;
    Vantry::Platform::Runtime* runtime = GetRuntime();
    if (runtime == nullptr || !runtime->Scenes().LoadScene(m_sceneName)) {
        Vantry::Platform::Log::Info("play button cannot open scene " + m_sceneName +
                                    ": it is not in the build list");
    }
}

}  // namespace Ostrel::Cleaning
