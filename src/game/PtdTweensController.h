#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/TweenEvents.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Ostrel::Cleaning {

// Puts its object back into its rest pose on a stop event: stops the object's tweens, silences listed
// sounds, plays the reset tween and announces when it is done. Events are ignored while a priority tween
// plays.
class PtdTweensController : public Vantry::Pretend::PtdComponentActive,
                            public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdTweensController)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_tweensStopEvs", m_tweensStopEvs);
        v.Field("m_tweenReset", m_tweenReset);
        v.Field("m_StopSounds", m_StopSounds);
        v.Field("m_soundsToStop", m_soundsToStop);
        v.Field("m_tweensPriority", m_tweensPriority);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void OnStartGame() override {}
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override { m_tweener.Update(dt); }
    void StopSounds();

    bool IsReseting() const { return m_isReseting; }

    std::vector<Vantry::Pretend::TweensStopEvent> m_tweensStopEvs;
    std::string m_tweenReset;
    bool m_StopSounds = false;
    std::vector<std::string> m_soundsToStop;
    std::vector<std::string> m_tweensPriority;

private:
    Vantry::Tween::CTweenChainer m_tweener;
    Vantry::Pretend::OnStoppedSenderEv m_afterResetEv;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    bool m_isReseting = false;
};

}  // namespace Ostrel::Cleaning
