#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/IPersister.h"
#include "crosspromo/CrossPromoPersisterData.h"
#include "platform/Behaviour.h"

namespace CrossPromo {

// Keeps the cached promotion catalogue ("crosspromo.txt") and the one being checked after a download. The
// file is written only when a new catalogue is accepted.
class CrossPromoPersister : public Vantry::Platform::Behaviour,
                            public Vantry::Core::IPersister<CrossPromoPersisterData> {
public:
    VANTRY_BEHAVIOUR(CrossPromoPersister)

    static constexpr const char* filename = "crosspromo.txt";

    void Init(Vantry::Core::IDataSerializer& serializer) override;
    void Save(Vantry::Core::IDataSerializer& /*serializer*/) override {}
    void Reset(Vantry::Core::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Vantry::Core::GamePersisters& /*persisters*/) override {}

    const CrossPromoPersisterData& StoredData() const { return m_storedData; }
    const CrossPromoPersisterData& DownloadedData() const { return m_downloadedData; }
    // Reads a downloaded catalogue. False, with a warning, when it is not one, is too large, or has an
    // entry without a safe picture name or with a link that may not be opened; nothing is kept then.
    bool SetDownloadedData(const std::string& jsonString);
    // Writes the downloaded catalogue to the file and makes it the stored one.
    void OnLoadSuccess();
    void OnLoadFailed() { m_lastTimeLoad = 0; }
    void CleanDownloadedData() { m_downloadedData.ResetData(); }
    // Reads the stored catalogue from the file again.
    void RefreshStoredData();
    void CheckStoredDataExist();
    // True, taking now as the start of an attempt, when at least `interval` seconds passed since the last
    // one. A clock set back (now before the last attempt) counts as passed.
    bool IsIntervalValid(std::int64_t interval);
    static bool IsTotalDataSimilar(const std::vector<IconData>& storedIcon,
                                   const std::vector<IconData>& downloadedIcon) {
        return storedIcon.size() == downloadedIcon.size();
    }
    static bool IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon,
                               int iconIndex);
    static bool IsIconsEqual(const IconData& icon1, const IconData& icon2) {
        return icon1.img == icon2.img && icon1.url == icon2.url;
    }
    std::filesystem::path GetPath() const;

    // The deployment's store scheme, the one links besides http(s) may use.
    void SetStoreScheme(std::string scheme) { m_storeScheme = std::move(scheme); }
    std::int64_t LastTimeLoad() const { return m_lastTimeLoad; }

private:
    // The stored catalogue from the file; empty (logged) when it breaks the limits.
    bool ReadStored();

    CrossPromoPersisterData m_storedData;
    CrossPromoPersisterData m_downloadedData;
    Vantry::Core::IDataSerializer* m_dataSerializer = nullptr;
    std::int64_t m_lastTimeLoad = 0;
    std::string m_storeScheme;
};

}  // namespace CrossPromo
