/*
 * Holds the pattern and filter from scene data beside two engine pointers that InitComponent looks
 * up, for OnReceiveEvent to use through StopAllSound.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::Pretend {

class PtdSystem;

// Silences every sound effect on a match, except the music playing now and, when filtered, the listed
// sounds.
class PtdStopAllSfx : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdStopAllSfx)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onStopAllSfx", m_onStopAllSfx);
        v.Field("m_isFiltered", m_isFiltered);
        v.Field("m_filteredSounds", m_filteredSounds);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void StopAllSound();

    BaseReceiverEv m_onStopAllSfx;
    bool m_isFiltered = false;
    // Audio names that play on; read only while m_isFiltered is set.
    std::vector<std::string> m_filteredSounds;

private:
    // Not owned. While it is null, StopAllSound does nothing.
    Audio::SfxManager* m_sfxManager = nullptr;
    // Not owned, and used only to ask for the current music.
    PtdSystem* m_ptdSystem = nullptr;
};

}  // namespace Vantry::Pretend
