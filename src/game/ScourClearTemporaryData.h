/*
 * Declares a component that ties a list of event patterns to the persister whose temporary store
 * they empty. The patterns arrive through Fields, the persister through InitComponent, and
 * OnReceiveEvent brings the two together.
 */
#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"

namespace Vantry::Pretend {
class PtdPersister;
}

namespace Ostrel::Cleaning {

// Empties the pretend-play temporary store on its events, active or not.
class ScourClearTemporaryData : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(ScourClearTemporaryData)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_clearTemporaryEvs", m_clearTemporaryEvs);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    std::vector<Vantry::Pretend::BaseReceiverEv> m_clearTemporaryEvs;

private:
    // Borrowed from the engine's persisters, not owned; null until InitComponent has found it.
    Vantry::Pretend::PtdPersister* m_ptdPersister = nullptr;
};

}  // namespace Ostrel::Cleaning
