#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "crosspromo/CrossPromoPersisterData.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"

namespace Vantry::Platform {
class Routine;
}
namespace Vantry::Core {
class GamePersisters;
}
namespace Vantry::Audio {
class SfxManager;
}

namespace CrossPromo {

class CrossPromoBanner;
class CrossPromoPersister;
class CrossPromoPopup;

// The promotion system: downloads the catalogue and its pictures into the cache at most once per interval,
// and shows the banner (and the popup, while the advertising switch is on) in the listed scenes. Without a
// catalogue address it makes no request at all.
class CrossPromoManager : public Vantry::Platform::Behaviour, public Vantry::Core::ISystem {
public:
    VANTRY_BEHAVIOUR(CrossPromoManager)

    static constexpr const char* m_folderName = "crosspromo";

    void Fields(Vantry::Platform::FieldVisitor& v) override;

    void InitSystem() override;
    void StartSystem(Vantry::Core::VantryEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    void ShowBanner(int delay);
    void ShowPopup(int delay) { ShowPopup(delay, false); }
    void ShowPopup(int delay, bool isAnyScene);
    void SetAdsStatus(bool adStatus) { m_isSystemAdsOn = adStatus; }
    bool AdsStatus() const { return m_isSystemAdsOn; }

    void DownloadJson();
    // Opens a link of the catalogue through the run's link opener (and its parental gate).
    void OpenLink(const std::string& url);

    bool IsDownloading() const { return m_isDownloading; }
    bool IsImagesDownloadFailed() const { return m_isImagesDownloadFailed; }
    int CurrentSceneIndex() const { return m_currentSceneIndex; }
    CrossPromoPersister* Persister() const { return m_persister; }

    // Scene data; the addresses and the store scheme are settings of a deployment (none in the game).
    std::string m_jsonUrlIOS;
    std::string m_jsonUrlAndroid;
    std::string m_storeScheme;
    std::int32_t m_loadJsonInterval = 3600;
    CrossPromoBanner* m_banner = nullptr;
    CrossPromoPopup* m_popup = nullptr;
    std::vector<std::int32_t> m_indexSceneBanner;
    std::vector<std::int32_t> m_indexScenePopup;
    std::int32_t m_bannerDelay = 0;
    std::int32_t m_popupDelay = 0;

private:
    Vantry::Platform::Routine GetJson();
    void DownloadImages(const CrossPromoPersisterData& downloadedData);
    Vantry::Platform::Routine LoadIconImages(std::vector<IconData> iconData,
                                             std::vector<IconData> storedIconData, bool isUsingOrder,
                                             std::string listName, std::function<void()> onComplete);
    // Fetches one picture into the cache; false (logged) when it fails.
    bool StorePicture(const std::string& fileName, const std::string& body, std::string& error);
    // A cached picture that is there and decodes within the limits; a broken one is deleted.
    bool HasGoodPicture(const std::string& fileName);
    void OnPictureFailed(const std::string& error);
    void FinishDownload();

    Vantry::Core::GamePersisters* m_gamePersisters = nullptr;
    CrossPromoPersister* m_persister = nullptr;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    std::int32_t m_currentSceneIndex = 0;
    std::string m_jsonURL;
    bool m_isImagesDownloadFailed = false;
    bool m_isDifferentVersion = false;
    bool m_isGameStart = false;
    bool m_isDownloading = false;
    bool m_isSystemAdsOn = false;
    // A picture was written in this download: the views show it even when the catalogue stayed the same.
    bool m_isAnyPictureFetched = false;
};

}  // namespace CrossPromo
