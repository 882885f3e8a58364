#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace RateGameSystem {

class RateGameManager;

// Counts a play for the rate prompt on each matching event, and announces when the count has reached the
// threshold.
class PtdRateGameCounter : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdRateGameCounter)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onAddCount", m_onAddCount);
        v.Field("m_onExceedMaxEv", m_onExceedMaxEv);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    std::vector<Vantry::Pretend::BaseReceiverEv> m_onAddCount;
    Vantry::Pretend::BaseSenderEv m_onExceedMaxEv;

private:
    // None when the run has no rate system.
    RateGameManager* m_system = nullptr;
};

}  // namespace RateGameSystem
