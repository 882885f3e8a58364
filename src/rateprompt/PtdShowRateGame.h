/*
 * Declares a scene component that adds a list of event receivers and a flag to the fields of its
 * base, and keeps a link to the rate manager.
 */
#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace RateGameSystem {

class RateGameManager;

// Asks for the rate prompt on a matching event.
class PtdShowRateGame : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdShowRateGame)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        // The base fields are visited here because this override replaces the base version, whose
        // settings would otherwise be skipped.
        PtdComponentActive::Fields(v);
        v.Field("m_shouldShowRateGame", m_shouldShowRateGame);
        v.Field("m_isCheckCounter", m_isCheckCounter);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    std::vector<Vantry::Pretend::BaseReceiverEv> m_shouldShowRateGame;
    bool m_isCheckCounter = true;

private:
    // Refers to the manager without owning it; null from construction on until it is set.
    RateGameManager* m_system = nullptr;
};

}  // namespace RateGameSystem
