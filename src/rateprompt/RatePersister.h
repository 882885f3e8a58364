/*
 * Holds one record in memory and moves it to and from its file through a serializer. Init loads or
 * creates the record, the accessors work on the copy in memory, and a change reaches the file with
 * the next Save.
 */
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/IPersister.h"
#include "platform/Behaviour.h"
#include "rateprompt/RatePersisterData.h"

namespace RateGameSystem {

// Keeps the rate prompt's record in "ratedata.txt".
class RatePersister : public Vantry::Platform::Behaviour, public Vantry::Core::IPersister<RatePersisterData> {
public:
    VANTRY_BEHAVIOUR(RatePersister)

    static constexpr const char* kFileName = "ratedata.txt";
    static constexpr const char* kCreateMessage = "ptd data doesnt exist, create new";

    void Init(Vantry::Core::IDataSerializer& serializer) override;
    void Save(Vantry::Core::IDataSerializer& serializer) override;
    void Reset(Vantry::Core::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Vantry::Core::GamePersisters& /*persisters*/) override {}
    // Clears the copy in memory; the file is not written here.
    void FlushSaveObjects() { m_data.ResetData(); }

    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }
    std::int32_t RateGameCount() const { return m_data.m_counter; }
    // Negative counts are stored as 0, so -3 becomes 0.
    void SetRateGameCount(std::int32_t count) { m_data.m_counter = count < 0 ? 0 : count; }
    // Without a runtime this is the bare file name.
    std::filesystem::path GetPath() const;

private:
    RatePersisterData m_data;
};

}  // namespace RateGameSystem
