/*
 * Declares a component that holds a list of event patterns, each with its own sounds, and answers
 * an event with at most one of them.
 */
#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/EffectEvents.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::Pretend {

// Plays the sounds of the first matching pattern.
class PtdAudio : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdAudio)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_audioEvs", m_audioEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Order matters: an earlier pattern hides a later one that matches the same event.
    std::vector<AudioEv> m_audioEvs;

private:
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Vantry::Pretend
