#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/ResizeableImage.h"
#include "pretend/events/InputEvents.h"
#include "pretend/logic/IPuzzleSolveCondition.h"
#include "util/Timer.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::Pretend {

// Steps through a cycle of tap events: each accepted tap sends the next one with its sounds, and the place
// in the cycle is saved with the object under "tap_idx" + component id.
class PtdTappable : public PtdComponentActive, public IUpdateableComponent, public IPuzzleSolveCondition {
public:
    VANTRY_BEHAVIOUR(PtdTappable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_tapData", m_tapData);
        v.Field("m_startIdx", m_startIdx);
        v.Field("m_isPuzzleable", m_isPuzzleable);
        v.Field("m_puzzleableIdx", m_puzzleableIdx);
        v.Field("m_hasNextTapDelay", m_hasNextTapDelay);
        v.Field("m_delayTapTime", m_delayTapTime);
        v.Field("m_tapArea", m_tapArea);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

    void OnTap(Platform::Vector2 pos);
    bool IsTappable() const;
    // True while a puzzle-condition tappable stands at its solved index.
    bool HasSolved() const override { return m_isPuzzleable && m_idx == m_puzzleableIdx; }
    // The index of the event sent last.
    std::int32_t Index() const { return m_idx; }

    std::vector<TapSenderEv> m_tapData;
    std::int32_t m_startIdx = 0;
    bool m_isPuzzleable = false;
    std::int32_t m_puzzleableIdx = 0;
    bool m_hasNextTapDelay = false;
    float m_delayTapTime = 0.0f;
    ResizeableImage m_tapArea;

private:
    std::int32_t m_idx = 0;
    Audio::SfxManager* m_sfxManager = nullptr;
    std::optional<Chrono::Timer> m_tapDelayTimer;
};

}  // namespace Vantry::Pretend
