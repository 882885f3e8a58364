#pragma once

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Core {
class GamePersisters;
}

namespace Vantry::Pretend {

// Writes every save file when its pattern matches. A pattern left empty (no event id, plain match) counts
// as absent, so an unconfigured component never saves.
class PtdSaveRecord : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdSaveRecord)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_shouldSaveEvs", m_shouldSaveEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override {}
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    BaseReceiverEv m_shouldSaveEvs;

private:
    bool HasPattern() const;
    Core::GamePersisters* m_persister = nullptr;
};

}  // namespace Vantry::Pretend
