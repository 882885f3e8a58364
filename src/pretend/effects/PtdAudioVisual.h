#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/EffectEvents.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::Pretend {

// Plays one tween and some sounds together on a match. The tween it started last is saved with the object
// under "last_tween" + component id, and the next visit shows the object as that tween left it.
class PtdAudioVisual : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdAudioVisual)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_audioVisualEvs", m_audioVisualEvs);
        v.Field("m_onStartTweenIds", m_onStartTweenIds);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void PlayAudioVisual(const AudioVisualEv& ev);

    std::vector<AudioVisualEv> m_audioVisualEvs;
    std::vector<std::string> m_onStartTweenIds;

private:
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Vantry::Pretend
