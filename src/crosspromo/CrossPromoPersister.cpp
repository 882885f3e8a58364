/*
 * Keeps two catalogues, the stored one that the views read and the downloaded one that waits for
 * its pictures. Init loads the stored one or creates an empty file, SetDownloadedData parses and
 * checks new text, and OnLoadSuccess promotes the result to stored. Both ways in pass through the
 * same catalogue check, so rejected content leaves an empty catalogue and not a partly filled one.
 * It also holds the time of the last load, which limits how often the catalogue is requested.
 */
#include "crosspromo/CrossPromoPersister.h"

#include "core/JsonDataSerializer.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CrossPromo {

using Vantry::Platform::Log;

void CrossPromoPersister::Init(Vantry::Core::IDataSerializer& serializer) {
    // Set before the check below, which loads and saves through it.
    m_dataSerializer = &serializer;
    m_downloadedData.ResetData();
    CheckStoredDataExist();
}

bool CrossPromoPersister::ReadStored() {
    m_storedData.ResetData();
    if (m_dataSerializer == nullptr) {
        return false;
    }
    auto loaded = m_dataSerializer->Load<CrossPromoPersisterData>(filename);
    if (!loaded) {
        return false;
    }
    // Links are checked again on every tap; the store scheme is not known yet while persisters load.
    const std::string why = CrossPromoUtils::CheckCatalogue(*loaded, m_storeScheme, false);
    if (!why.empty()) {
        Log::Warning("cross promo : stored catalogue ignored, " + why);
        // True means that a file was read, not that its content was accepted. CheckStoredDataExist
        // therefore leaves a rejected file on disk and does not write an empty one over it.
        return true;
    }
    m_storedData = std::move(*loaded);
    return true;
}

void CrossPromoPersister::CheckStoredDataExist() {
    if (ReadStored()) {
        return;
    }
    Log::Info("cross promo : cross promo doesnt exist, create new");
    m_storedData.ResetData();
    if (m_dataSerializer != nullptr) {
        m_dataSerializer->Save(m_storedData, filename);
    }
}

void CrossPromoPersister::RefreshStoredData() {
    ReadStored();
}

bool CrossPromoPersister::SetDownloadedData(const std::string& jsonString) {
    // Emptied first, so every refusal below leaves no entries of an earlier download behind.
    m_downloadedData.ResetData();
    if (jsonString.size() > CrossPromoUtils::kMaxCatalogueBytes) {
        Log::Warning("cross promo : catalogue of " + std::to_string(jsonString.size()) + " bytes refused");
        return false;
    }
    // Filled apart from the member, which changes only once all checks have passed.
    CrossPromoPersisterData parsed;
    std::string problem;
    std::vector<std::string> skipped;
    if (!Vantry::Core::JsonDataSerializer::FromText(jsonString, parsed, &problem, &skipped)) {
        Log::Warning("cross promo : catalogue refused, " + Log::Printable(problem));
        return false;
    }
    // A save file keeps what it can read; a catalogue from outside with a member of the wrong kind is
    // refused whole.
    if (!skipped.empty()) {
        Log::Warning("cross promo : catalogue refused, " + Log::Printable(skipped.front()));
        return false;
    }
    const std::string why = CrossPromoUtils::CheckCatalogue(parsed, m_storeScheme);
    if (!why.empty()) {
        Log::Warning("cross promo : catalogue refused, " + why);
        return false;
    }
    m_downloadedData = std::move(parsed);
    return true;
}

void CrossPromoPersister::OnLoadSuccess() {
    if (m_dataSerializer == nullptr || !m_dataSerializer->Save(m_downloadedData, filename)) {
        // Not on disk: shown for this run all the same, the cache file keeps the old one.
        m_storedData = m_downloadedData;
        return;
    }
    // What the views get is read back from disk and checked like at start-up; the copy in memory
    // steps in if nothing can be loaded.
    if (!ReadStored()) {
        m_storedData = m_downloadedData;
    }
}

bool CrossPromoPersister::IsIntervalValid(std::int64_t interval) {
    const std::int64_t now = CrossPromoUtils::GetCurrentSecond(GetRuntime());
    const std::int64_t since = now - m_lastTimeLoad;
    // A negative difference means the clock was set back, and loading is allowed so that it is not
    // blocked until the old time returns. With an interval of 3600 and a last load at 10000, 12000
    // is too early, while 13600 and 9000 both pass.
    if (since >= 0 && since < interval) {
        return false;
    }
    // A true answer starts a new interval, so ask only when a load will follow.
    m_lastTimeLoad = now;
    return true;
}

bool CrossPromoPersister::IsInStoredData(const std::vector<IconData>& storedIcon,
                                         const IconData& downloadedIcon, int iconIndex) {
    // A valid index compares that one place. A negative index, or one past the end, searches the
    // whole list: index 2 against two stored icons matches either of them.
    if (iconIndex >= 0 && static_cast<size_t>(iconIndex) < storedIcon.size()) {
        return IsIconsEqual(storedIcon[static_cast<size_t>(iconIndex)], downloadedIcon);
    }
    for (const IconData& icon : storedIcon) {
        if (IsIconsEqual(icon, downloadedIcon)) {
            return true;
        }
    }
    return false;
}

std::filesystem::path CrossPromoPersister::GetPath() const {
    if (Vantry::Platform::Runtime* rt = GetRuntime()) {
        return rt->GetStorage().PathOf(filename);
    }
    // Without a runtime there is no storage to resolve against, so the bare file name is returned.
    return filename;
}

}  // namespace CrossPromo
