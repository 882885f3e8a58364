#pragma once

#include <optional>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/ResizeableImage.h"
#include "pretend/events/BaseSenderEv.h"
#include "util/Timer.h"

namespace Vantry::Pretend {

// Reacts to a finger held on the object: an event when the press starts, one each time it has lasted the
// set time, and one when the finger is lifted. Additive hold time adds up over presses and fires once.
class PtdPressable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdPressable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_duration", m_duration);
        v.Field("m_hasStartPressEv", m_hasStartPressEv);
        v.Field("m_startPressEv", m_startPressEv);
        v.Field("m_hasReleaseEv", m_hasReleaseEv);
        v.Field("m_releaseEv", m_releaseEv);
        v.Field("m_hasExceedEv", m_hasExceedEv);
        v.Field("m_exceedDurationEv", m_exceedDurationEv);
        v.Field("m_tapArea", m_tapArea);
        v.Field("m_isAdditive", m_isAdditive);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    void OnStartPress();
    void OnPress(float dt);
    // Takes the total press time, which it does not need.
    void OnReleasePress(float dt);

    // Hold time counted towards the duration; none once an additive press has fired.
    std::optional<float> HeldTime() const {
        return m_timer ? std::optional<float>(m_timer->GetCurrentTime()) : std::nullopt;
    }

    float m_duration = 0.0f;
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    bool m_hasExceedEv = false;
    BaseSenderEv m_exceedDurationEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;

private:
    std::optional<Chrono::Timer> m_timer;
};

}  // namespace Vantry::Pretend
