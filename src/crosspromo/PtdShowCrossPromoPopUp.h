#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace CrossPromo {

class CrossPromoManager;

// Asks the promotion system for the popup, in any scene, when one of its patterns matches.
class PtdShowCrossPromoPopUp : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdShowCrossPromoPopUp)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_shouldShowPopUp", m_shouldShowPopUp);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    std::vector<Vantry::Pretend::BaseReceiverEv> m_shouldShowPopUp;

private:
    // None when the run has no promotion system.
    CrossPromoManager* m_system = nullptr;
};

}  // namespace CrossPromo
