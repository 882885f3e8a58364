#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/PianoKey.h"
#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "util/Timer.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Ostrel::Cleaning {

// The follow-the-tune game: demonstrates the current tune key by key on request, then judges the child's
// presses; a wrong key starts the tune over, the whole tune moves on to the next, the third ends the game.
class PianoGameController : public Vantry::Pretend::PtdComponentActive,
                            public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PianoGameController)

    struct PianoPlayData {
        std::int32_t Index = 0;
        float Delay = 0.0f;
        PianoPlayData(std::int32_t index, float delay) : Index(index), Delay(delay) {}
    };
    // After the last note of a demonstration, the key is held this long before the demonstration ends.
    static constexpr float kSampleEndSeconds = 1.0f;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onPlaySample", m_onPlaySample);
        v.Field("m_onPlaySampleDone", m_onPlaySampleDone);
        v.Field("m_onPlayWrong", m_onPlayWrong);
        v.Field("m_onDone", m_onDone);
        v.Field("m_onFinish", m_onFinish);
        v.Field("m_sfxName", m_sfxName);
        v.Field("m_keys", m_keys);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    void OnPress(int indexKey);
    void OnRelease(int indexKey);
    void OnPress(int indexKey, bool isCorrect, bool isSample);

    // The key's number; -1 when it is not one of this piano's keys.
    int KeyIndexOf(const PianoKey& key) const;
    int CurrentTune() const { return m_indexPlayData; }
    int UserInputCounter() const { return m_userInputCounter; }
    bool IsDemonstrating() const { return m_timer.has_value() || m_timerDelayUserInput.has_value(); }

    const std::array<std::vector<PianoPlayData>, 3> m_playData{{
        {{4, 0.45f}, {5, 0.45f}, {4, 0.45f}, {3, 0.45f}},
        {{2, 0.45f}, {1, 0.45f}, {2, 0.45f}, {1, 0.6f}, {0, 0.6f}},
        {{0, 0.45f}, {6, 0.45f}, {5, 0.45f}, {6, 0.45f}, {5, 0.45f}},
    }};

    Vantry::Pretend::BaseReceiverEv m_onPlaySample;
    Vantry::Pretend::BaseSenderEv m_onPlaySampleDone;
    Vantry::Pretend::BaseSenderEv m_onPlayWrong;
    Vantry::Pretend::BaseSenderEv m_onDone;
    Vantry::Pretend::BaseSenderEv m_onFinish;
    std::vector<std::string> m_sfxName;
    std::vector<PianoKey*> m_keys;

private:
    bool HasTune() const {
        return m_indexPlayData >= 0 && m_indexPlayData < static_cast<int>(m_playData.size());
    }
    const std::vector<PianoPlayData>& Tune() const {
        return m_playData[static_cast<size_t>(m_indexPlayData)];
    }
    PianoKey* Key(int index, const char* what) const;
    void SendNumbered(const Vantry::Pretend::BaseSenderEv& templ);
    // Lets go of the key the demonstration holds and drops both of its timers.
    void StopDemonstration();

    int m_indexPlayData = 0;
    int m_indexPlayDetail = 0;
    int m_prev = 0;
    int m_userInputCounter = 0;
    std::optional<Vantry::Chrono::Timer> m_timer;
    std::optional<Vantry::Chrono::Timer> m_timerDelayUserInput;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Ostrel::Cleaning
