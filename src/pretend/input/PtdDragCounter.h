#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "platform/Fields.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdDragSnapBack.h"

namespace Vantry::Pretend {

// A tool that must be rubbed over several spots a number of times each. It drags and returns like a
// snap-back; while a drag is under way every movement over a spot counts a rub there. When every spot is
// done the tool switches itself off, goes back to its place (ending the drag that finished it) and sends
// its final event.
class PtdDragCounter : public PtdDragSnapBack {
public:
    VANTRY_BEHAVIOUR(PtdDragCounter)

    void Fields(Platform::FieldVisitor& v) override {
        PtdDragSnapBack::Fields(v);
        v.Field("m_onAllCounterDoneEv", m_onAllCounterDoneEv);
        v.Field("m_targets", m_targets);
        v.Field("m_tweenCount", m_tweenCount);
        v.Field("m_sfxs", m_sfxs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Counts the spots that came back clean from the save; with all of them the tool is done already, is
    // put back in its place and says nothing again.
    void OnStartGame() override;
    // A spot whose node goes drops out of the tool: the tool is finished once the spots left are done.
    void ForgetNode(const Platform::Node& node) override;
    void UpdateComponent(float dt) override;

    void OnSwiping(const UI::SwipeEventData& ev) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;

    // A spot of this tool has had all its rubs.
    void OnCounterDone();

    bool IsDone() const { return m_done; }
    int CounterDone() const { return m_counterDone; }

    BaseSenderEv m_onAllCounterDoneEv;
    std::vector<PtdDragCounterReceiver*> m_targets;
    std::string m_tweenCount;
    std::vector<Audio::SfxData> m_sfxs;

private:
    void GoHome();
    // Done: switched off, home, and the final event sent.
    void Finish();

    std::int32_t m_counterDone = 0;
    bool m_done = false;
};

}  // namespace Vantry::Pretend
