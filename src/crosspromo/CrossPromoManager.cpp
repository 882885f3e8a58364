/*
 * Runs the promotion: it fetches the catalogue, brings its pictures into the cache and decides in
 * which scenes the views appear. A download is a chain of routines, first the catalogue, then the
 * banner pictures, then the popup pictures, and m_isDownloading stays set from start to end so
 * that no second chain overlaps it. The new catalogue replaces the stored one after the pictures
 * of both lists are in place, and the views are refreshed after that. Until then they keep showing
 * the stored catalogue. Every exit from the chain has to clear the flag, or later downloads would
 * be blocked.
 */
#include "crosspromo/CrossPromoManager.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/Log.h"
#include "platform/PictureCodec.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"

namespace CrossPromo {

using Vantry::Platform::Log;
using Vantry::Platform::NextFrame;
using Vantry::Platform::Routine;
using Vantry::Platform::WebRequest;

void CrossPromoManager::Fields(Vantry::Platform::FieldVisitor& v) {
    v.Field("m_jsonUrlIOS", m_jsonUrlIOS);
    v.Field("m_jsonUrlAndroid", m_jsonUrlAndroid);
    v.Field("m_storeScheme", m_storeScheme);
    v.Field("m_loadJsonInterval", m_loadJsonInterval);
    v.Field("m_banner", m_banner);
    v.Field("m_popup", m_popup);
    v.Field("m_indexSceneBanner", m_indexSceneBanner);
    v.Field("m_indexScenePopup", m_indexScenePopup);
    v.Field("m_bannerDelay", m_bannerDelay);
    v.Field("m_popupDelay", m_popupDelay);
}

void CrossPromoManager::InitSystem() {
    m_jsonURL = m_jsonUrlAndroid;
    // Makes the first OnChangeScene take its own path, without another download and without the
    // popup.
    m_isGameStart = true;
    m_isSystemAdsOn = true;
}

void CrossPromoManager::StartSystem(Vantry::Core::VantryEngine& gameEngine) {
    auto* audio = gameEngine.GetSystem<Vantry::Audio::AudioSystem>();
    m_sfxManager = audio != nullptr ? audio->GetManager<Vantry::Audio::SfxManager>() : nullptr;
    m_gamePersisters = gameEngine.GetSystem<Vantry::Core::GamePersisters>();
    m_persister =
        m_gamePersisters != nullptr ? m_gamePersisters->GetPersister<CrossPromoPersister>() : nullptr;
    // Dropping the views and the address here turns the later calls into no-ops through their own
    // checks, so the rest of the class needs no separate off switch.
    if (m_persister == nullptr) {
        Log::Warning("cross promo : no cross promo persister; promotion is off");
        m_banner = nullptr;
        m_popup = nullptr;
        m_jsonURL.clear();
        return;
    }
    // Handed over before any download, because the persister checks the catalogue against this
    // scheme.
    m_persister->SetStoreScheme(m_storeScheme);
    if (Vantry::Platform::Runtime* rt = GetRuntime()) {
        std::error_code ec;
        // With an error code the call reports failure without throwing; StorePicture creates the
        // folder again before it writes.
        std::filesystem::create_directories(CrossPromoUtils::Folder(*rt), ec);
    }
    // An empty list means scene 0, not that the banner appears nowhere.
    if (m_indexSceneBanner.empty()) {
        m_indexSceneBanner.push_back(0);
    }
    if (m_indexScenePopup.empty()) {
        m_indexScenePopup.push_back(0);
    }
    if (m_banner != nullptr) {
        // Must precede ShowBanner, since the view gets its positions, its slide and its persister
        // here.
        m_banner->InitView(*m_persister);
    }
    ShowBanner(m_bannerDelay);
    if (m_popup != nullptr) {
        m_popup->InitView(*m_persister);
    }
    // Comes last, so the views start from the stored catalogue while a newer one is on its way.
    DownloadJson();
}

void CrossPromoManager::UpdateSystem(float dt) {
    if (m_banner != nullptr) {
        m_banner->UpdateView(dt);
    }
    if (m_popup != nullptr) {
        m_popup->UpdateView(dt);
    }
}

void CrossPromoManager::OnChangeScene(int index) {
    m_currentSceneIndex = index;
    if (m_isGameStart) {
        // The first scene: the download already started with the system, but the banner must follow the
        // scene the game really starts in.
        m_isGameStart = false;
        ShowBanner(m_bannerDelay);
        return;
    }
    // Asked on every later scene change; the interval check in DownloadJson keeps this from
    // becoming a request each time.
    DownloadJson();
    ShowBanner(m_bannerDelay);
    ShowPopup(m_popupDelay, false);
}

void CrossPromoManager::ShowBanner(int delay) {
    if (m_banner == nullptr || m_persister == nullptr) {
        return;
    }
    const bool listed = std::find(m_indexSceneBanner.begin(), m_indexSceneBanner.end(),
                                  m_currentSceneIndex) != m_indexSceneBanner.end();
    if (listed && !m_persister->StoredData().banners.empty()) {
        m_banner->Show(delay);
    } else {
        // Hiding also cancels a show still waiting from the previous scene, which would otherwise
        // bring the banner up here.
        m_banner->Hide();
    }
}

void CrossPromoManager::ShowPopup(int delay, bool isAnyScene) {
    if (m_popup == nullptr || m_persister == nullptr) {
        return;
    }
    const bool listed = std::find(m_indexScenePopup.begin(), m_indexScenePopup.end(), m_currentSceneIndex) !=
                        m_indexScenePopup.end();
    // isAnyScene overrides the scene list alone: an empty popup list or a switched-off advertising
    // flag still prevents the show. Unlike the banner, a popup already open is left as it is when
    // the test fails.
    if ((listed || isAnyScene) && !m_persister->StoredData().popups.empty() && m_isSystemAdsOn) {
        m_popup->Show(delay);
    }
}

void CrossPromoManager::OpenLink(const std::string& url) {
    if (url.empty()) {
        return;
    }
    if (Vantry::Platform::Runtime* rt = GetRuntime()) {
        rt->Links().Open(url, m_storeScheme);
    }
}

void CrossPromoManager::DownloadJson() {
    if (m_isDownloading) {
        Log::Info("cross promo : try to load json, but still downloading last request");
        return;
    }
    if (m_jsonURL.empty() || m_persister == nullptr) {
        Log::Info("cross promo : empty json url");
        return;
    }
    // Has to be the last check, because a true answer also records the time. Asked earlier, a call
    // turned away for another reason would use up the interval.
    if (!m_persister->IsIntervalValid(m_loadJsonInterval)) {
        Log::Info("cross promo : try to load json, but interval too short");
        return;
    }
    // Set before the routine starts, so a second request in the same frame sees it.
    m_isDownloading = true;
    StartRoutine(GetJson());
}

Routine CrossPromoManager::GetJson() {
    Vantry::Platform::Runtime* rt = GetRuntime();
    if (rt == nullptr) {
        // The caller set the flag before starting this routine, so each early exit here clears it.
        m_isDownloading = false;
        co_return;
    }
    // Held by the routine itself, which keeps the request alive over the frames it waits for.
    std::shared_ptr<WebRequest> request = rt->Web().Get(m_jsonURL, CrossPromoUtils::kMaxCatalogueBytes);
    Log::Info("cross promo : try to load json " + Log::Printable(m_jsonURL));
    while (!request->IsDone()) {
        co_await NextFrame{};
    }
    if (!request->IsSuccess()) {
        Log::Info("cross promo : Json Load Failed" + Log::Printable(request->Error()));
        m_isImagesDownloadFailed = true;
        m_isDownloading = false;
        m_persister->OnLoadFailed();
        co_return;
    }
    Log::Info("cross promo : load json  success");
    // The persister has already logged the reason and emptied its downloaded data. OnLoadFailed is
    // not called on this path, unlike for a request that failed.
    if (!m_persister->SetDownloadedData(request->Body())) {
        m_isDownloading = false;
        co_return;
    }
    // The flag stays set on this path; FinishDownload clears it when the last list is through.
    DownloadImages(m_persister->DownloadedData());
}

void CrossPromoManager::DownloadImages(const CrossPromoPersisterData& downloadedData) {
    // These three flags are shared by both picture passes, so they are reset once for the whole
    // download and not for each list.
    m_isImagesDownloadFailed = false;
    m_isDifferentVersion = false;
    m_isAnyPictureFetched = false;
    Log::Info("cross promo : Start downloading, Image banner total : " +
              std::to_string(downloadedData.banners.size()));
    StartRoutine(
        LoadIconImages(downloadedData.banners, m_persister->StoredData().banners, true, "banners", [this] {
            // Runs when the banner pass ends, for good or ill; a failure there skips the popup
            // pictures and leaves the stored catalogue as it was.
            if (m_isImagesDownloadFailed) {
                FinishDownload();
                return;
            }
            // Read afresh from the persister, since this callback can run after DownloadImages has
            // returned and its parameter is gone.
            const CrossPromoPersisterData& downloaded = m_persister->DownloadedData();
            Log::Info("cross promo : Start downloading, Image popup total : " +
                      std::to_string(downloaded.popups.size()));
            StartRoutine(
                LoadIconImages(downloaded.popups, m_persister->StoredData().popups, true, "popups", [this] {
                    // Storing waits for both passes, so the catalogue that replaces the old one
                    // has a cached picture for each entry.
                    if (!m_isImagesDownloadFailed && m_isDifferentVersion) {
                        Log::Info("cross promo : refresh stored json");
                        m_persister->OnLoadSuccess();
                    }
                    // A picture fetched again under an unchanged catalogue also needs a redraw,
                    // although there is nothing new to store.
                    if (!m_isImagesDownloadFailed && (m_isDifferentVersion || m_isAnyPictureFetched)) {
                        if (m_banner != nullptr) {
                            m_banner->RefreshIcons();
                        }
                        if (m_popup != nullptr) {
                            m_popup->RefreshIcon();
                        }
                        // Without delay, but still through the scene list, so in an unlisted scene
                        // this hides the banner.
                        ShowBanner(0);
                    }
                    // Stays last: it empties the downloaded data, which OnLoadSuccess reads above.
                    FinishDownload();
                }));
        }));
}

void CrossPromoManager::FinishDownload() {
    m_isDownloading = false;
    m_persister->CleanDownloadedData();
}

void CrossPromoManager::OnPictureFailed(const std::string& error) {
    Log::Info("cross promo : Load Failed" + Log::Printable(error));
    // Tells the completion callbacks to leave the stored catalogue alone.
    m_isImagesDownloadFailed = true;
    m_persister->OnLoadFailed();
}

// The lists are taken by value so that the routine owns them while it waits, whatever happens to
// the persister's data meanwhile. Entries are handled one after another, and the first failure
// ends the pass.
Routine CrossPromoManager::LoadIconImages(std::vector<IconData> iconData,
                                          std::vector<IconData> storedIconData, bool isUsingOrder,
                                          std::string listName, std::function<void()> onComplete) {
    // Every way out calls onComplete, which clears the downloading flag.
    Vantry::Platform::Runtime* rt = GetRuntime();
    // The flag only goes up during a download: a difference found among the banners still counts
    // after the popup pass, and the comparisons are skipped from then on.
    if (!m_isDifferentVersion && !CrossPromoPersister::IsTotalDataSimilar(storedIconData, iconData)) {
        m_isDifferentVersion = true;
    }
    for (size_t i = 0; i < iconData.size(); ++i) {
        const IconData& entry = iconData[i];
        const std::optional<std::string> fileName = CrossPromoUtils::SafeFileName(entry.img);
        if (rt == nullptr || !fileName) {
            OnPictureFailed("no safe file name");
            onComplete();
            co_return;
        }
        // With the index passed, a mere change of order counts as a new catalogue: stored A, B
        // against downloaded B, A differs at index 0. Passing -1 would accept the entry at any
        // place.
        if (!m_isDifferentVersion && !CrossPromoPersister::IsInStoredData(
                                         storedIconData, entry, isUsingOrder ? static_cast<int>(i) : -1)) {
            m_isDifferentVersion = true;
        }
        // A usable cached picture costs no request, so an attempt after a failed one fetches just
        // what is still lacking.
        if (HasGoodPicture(*fileName)) {
            continue;
        }
        std::shared_ptr<WebRequest> request = rt->Web().Get(entry.img, CrossPromoUtils::kMaxPictureBytes);
        Log::Info("cross promo : Load Icon " + listName + " " + std::to_string(i) +
                  " - fileName : " + *fileName);
        while (!request->IsDone()) {
            co_await NextFrame{};
        }
        std::string error = request->Error();
        // Three outcomes: a picture that arrived but could not be stored falls through with the
        // text from StorePicture, a stored one moves on to the next entry, and a failed request
        // falls through with its own error.
        if (request->IsSuccess() && !StorePicture(*fileName, request->Body(), error)) {
            // error is set
        } else if (request->IsSuccess()) {
            m_isAnyPictureFetched = true;
            continue;
        }
        OnPictureFailed(error);
        onComplete();
        co_return;
    }
    // An empty list comes straight here, so a catalogue without banners still goes on to its
    // popups.
    onComplete();
}

bool CrossPromoManager::HasGoodPicture(const std::string& fileName) {
    Vantry::Platform::Runtime* rt = GetRuntime();
    // The runtime is used untested here and in StorePicture; the caller must have made sure there
    // is one.
    const std::filesystem::path file = CrossPromoUtils::Folder(*rt) / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return false;
    }
    Vantry::Platform::IPictureCodec* codec = rt->Pictures();
    // No decoder, something other than a regular file and a failed decode all give an empty size,
    // which counts as a broken picture.
    const auto size =
        codec != nullptr && std::filesystem::is_regular_file(file, ec) ? codec->Decodes(file) : std::nullopt;
    if (size && size->width <= CrossPromoUtils::kMaxPictureSide &&
        size->height <= CrossPromoUtils::kMaxPictureSide) {
        return true;
    }
    // A broken picture would otherwise stay for ever: it is fetched again.
    Log::Info("cross promo : cached picture " + fileName + " does not decode, fetching it again");
    std::filesystem::remove(file, ec);
    return false;
}

bool CrossPromoManager::StorePicture(const std::string& fileName, const std::string& body,
                                     std::string& error) {
    Vantry::Platform::Runtime* rt = GetRuntime();
    Vantry::Platform::IPictureCodec* codec = rt->Pictures();
    if (codec == nullptr) {
        error = "no picture decoder in this run";
        return false;
    }
    if (body.size() > CrossPromoUtils::kMaxPictureBytes) {
        error = "picture larger than " + std::to_string(CrossPromoUtils::kMaxPictureBytes) + " bytes";
        return false;
    }
    // The dimensions come from the header, so an oversized picture is refused before its pixels
    // are decoded; a small file can still declare a huge image.
    const auto header = Vantry::Platform::ReadPictureHeader(body);
    if (!header) {
        error = "not a picture";
        return false;
    }
    if (header->width > CrossPromoUtils::kMaxPictureSide ||
        header->height > CrossPromoUtils::kMaxPictureSide) {
        error = "picture of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                " refused, at most " + std::to_string(CrossPromoUtils::kMaxPictureSide);
        return false;
    }
    const std::filesystem::path folder = CrossPromoUtils::Folder(*rt);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // '~' is never part of a safe name, so the temporary file cannot be another entry's picture.
    const std::filesystem::path temp = folder / (fileName + "~part");
    if (!codec->WritePng(body, temp, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Reading the file back and comparing its size with the header catches a damaged or incomplete
    // write before it can enter the cache.
    const auto written = codec->Decodes(temp);
    if (!written || written->width != header->width || written->height != header->height) {
        std::filesystem::remove(temp, ec);
        error = "the picture written does not read back";
        return false;
    }
    // The final name is given last, so a failure in the steps above leaves any picture already
    // stored under it untouched.
    std::filesystem::rename(temp, folder / fileName, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "the picture cannot be stored";
        return false;
    }
    return true;
}

}  // namespace CrossPromo
