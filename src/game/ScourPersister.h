#pragma once

#include <filesystem>
#include <string>

#include "core/IPersister.h"
#include "game/ScourPersisterData.h"
#include "platform/Behaviour.h"

namespace Ostrel::Cleaning {

// Keeps "cleaning.txt": the name of the room cleaned last.
class ScourPersister : public Vantry::Platform::Behaviour,
                       public Vantry::Core::IPersister<ScourPersisterData> {
public:
    VANTRY_BEHAVIOUR(ScourPersister)

    static constexpr const char* filename = "cleaning.txt";
    static constexpr const char* kCreateMessage = "cleaning data not exist, create new..";

    // The file in the runtime's data folder (just the name while the persister is outside a runtime).
    std::filesystem::path GetPath() const;

    const std::string& LastCleaned() const { return m_data.m_lastCleanedScene; }
    void SetLastCleaned(std::string name) { m_data.m_lastCleanedScene = std::move(name); }

    void Init(Vantry::Core::IDataSerializer& serializer) override;
    void Save(Vantry::Core::IDataSerializer& serializer) override;
    void Reset(Vantry::Core::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Vantry::Core::GamePersisters& /*persisters*/) override {}

private:
    ScourPersisterData m_data;
};

}  // namespace Ostrel::Cleaning
