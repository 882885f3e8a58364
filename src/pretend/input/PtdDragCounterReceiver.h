#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdDragCounter;

// A spot that a drag counter's tool must rub a number of times. Each counted rub plays the tool's reaction
// tween on this spot's object; when the tween of the last rub has finished, the spot switches itself off,
// sends its event and tells the tool. The rubs so far are kept with the object's saved record.
class PtdDragCounterReceiver : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdDragCounterReceiver)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_evExceedCounter", m_evExceedCounter);
        v.Field("m_maxCounter", m_maxCounter);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Takes back the rubs of the saved record; a spot saved clean comes back switched off, without a word.
    void OnLoaded() override;
    // The tool a reaction plays for may go before the reaction ends.
    void ForgetNode(const Platform::Node& node) override;

    // The rubbed area: this component's own node.
    Platform::Node* GetRectTransform() const { return m_rect; }
    // Counts one rub unless the spot is off, full, or still playing the reaction tween of the last one.
    // `isPlayCountSfx` tells whether this rub counted.
    void IncCounter(std::string_view tweenName, PtdDragCounter& dragCounter, bool& isPlayCountSfx);

    int Counter() const { return m_counter; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsDone() const { return m_counter >= m_maxCounter && !m_isPlaying; }

    BaseSenderEv m_evExceedCounter;
    std::int32_t m_maxCounter = 1;

private:
    // The end of the reaction tween of run `run`; runs of the past are ignored.
    void OnCountTweenDone(std::uint32_t run);

    Platform::Node* m_rect = nullptr;
    std::int32_t m_counter = 0;
    bool m_isPlaying = false;
    // Which reaction is playing and for which tool, so that a run whose tween was stopped without a callback
    // can still be finished.
    std::string m_playingTween;
    PtdDragCounter* m_playingFor = nullptr;
    std::uint32_t m_run = 0;
};

}  // namespace Vantry::Pretend
