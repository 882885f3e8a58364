#pragma once

#include <optional>

#include "platform/Fields.h"
#include "platform/OptionalField.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Core {
class GamePersisters;
}

namespace Vantry::Pretend {

// Writes every save file when its pattern matches. Without a pattern in scene data it never saves.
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

    std::optional<BaseReceiverEv> m_shouldSaveEvs;

private:
    Core::GamePersisters* m_persister = nullptr;
};

}  // namespace Vantry::Pretend
