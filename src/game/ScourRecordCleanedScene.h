#pragma once

#include <optional>
#include <string>

#include "platform/Fields.h"
#include "platform/OptionalField.h"
#include "pretend/PtdComponentActive.h"

namespace Vantry::Core {
class GamePersisters;
}

namespace Ostrel::Cleaning {

class ScourPersister;

// Records its room as the one cleaned last, and writes every save file at once, when the room's cleaned
// event comes.
class ScourRecordCleanedScene : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(ScourRecordCleanedScene)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_shouldSaveEvs", m_shouldSaveEvs);
        v.Field("m_sceneName", m_sceneName);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    // Absent: the room never records itself.
    std::optional<Vantry::Pretend::BaseReceiverEv> m_shouldSaveEvs;
    std::string m_sceneName;

private:
    Vantry::Core::GamePersisters* m_persister = nullptr;
    ScourPersister* m_scourPersister = nullptr;
};

}  // namespace Ostrel::Cleaning
