/*
 * Builds a small promotion scene as JSON text, loads it into a headless world and plays frames
 * until the catalogue and its pictures have been fetched. The constructor installs web client,
 * picture codec, clock and behaviour types, which must be in place before Start loads a scene
 * naming those types. Manager and RunDownload need a scene loaded by Start, while Files and Read
 * look at what the run left in the data folder. PngBytes makes picture bytes for a server to hand
 * out.
 */
#include "crosspromo/PromoWorld.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/CoreBehaviours.h"
#include "core/PersisterBehaviours.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoBehaviours.h"
#include "platform/headless/Picture.h"
#include "platform/sdl/SdlPictureCodec.h"

namespace Scour::Testing {

using namespace Vantry;

PromoWorld::PromoWorld(long totalTimeoutMs) {
    Platform::CurlWebSettings settings;
    // The catalogue and pictures come over plain HTTP from a server on this machine, which has to
    // be allowed explicitly.
    settings.allowLoopbackHttp = true;
    settings.connectTimeoutMs = 2000;
    settings.totalTimeoutMs = totalTimeoutMs;
    std::string error;
    auto client = Platform::CurlWebClient::Create(settings, error);
    // The raw pointer is taken before the move: the runtime owns the client, and RunDownload still
    // has to poll it.
    web = client.get();
    world.Rt().SetWebClient(std::move(client));
    world.Rt().SetPictureCodec(std::make_unique<Platform::SdlPictureCodec>());
    // The clock holds a reference to now, so a test moves time by assigning to it. now is declared
    // before world in the class and so outlives the runtime that reads it.
    world.Rt().SetClock(std::make_unique<FakeClock>(now));
    Core::RegisterCoreBehaviours(world.Rt().Registry());
    Core::RegisterPersisterBehaviours(world.Rt().Registry());
    CrossPromo::RegisterCrossPromoBehaviours(world.Rt().Registry());
}

// Both lists put a comma before each item but the first. With bannerSlots 2, slotRefs becomes the
// quoted paths of Slot0 and Slot1; with 0 both lists stay empty and the JSON is still valid.
bool PromoWorld::Start(const PromoSettings& s, std::string* error) {
    std::string slots;
    std::string slotRefs;
    for (int i = 0; i < s.bannerSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        slots += std::string(i > 0 ? "," : "") + R"({"name": ")" + name +
                 R"(", "rect": {"size": [80, 60]}, "image": {}, "behaviours": [{"type": "BannerIcon"}]})";
        slotRefs += std::string(i > 0 ? "," : "") + "\"Engine/Templates/Promo/Canvas/Banner/" + name + "\"";
    }
    // The settings go into the text unescaped: the URL and the scheme may hold no quotes, and
    // bannerScenes must itself be a JSON array such as []. Object references use the paths below
    // the inactive Templates node.
    const std::string text =
        R"({"nodes": [{
        "name": "Engine",
        "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["Engine/Templates/Persisters", "Engine/Templates/Promo"]}],
        "children": [{"name": "Templates", "active": false, "children": [
            {"name": "Persisters", "behaviours": [{"type": "GamePersisters"}],
             "children": [{"name": "Cache", "behaviours": [{"type": "CrossPromoPersister"}]}]},
            {"name": "Promo",
             "behaviours": [{"type": "CrossPromoManager", "m_jsonUrlAndroid": ")" +
        s.catalogueUrl + R"(", "m_storeScheme": ")" + s.storeScheme + R"(", "m_loadJsonInterval": )" +
        std::to_string(s.interval) +
        R"(, "m_banner": "Engine/Templates/Promo/Canvas/Banner", "m_popup": "Engine/Templates/Promo/Canvas/Popup", "m_indexSceneBanner": )" +
        s.bannerScenes + R"(}],
             "children": [{"name": "Canvas", "rect": {"size": [1000, 600]}, "children": [
                {"name": "Banner", "rect": {"pos": [0, 10]},
                 "behaviours": [{"type": "CrossPromoBanner", "m_position": 1, "m_scaleSize": 0, "m_offset": 5, "m_icons": [)" +
        slotRefs + R"(]}],
                 "children": [)" +
        slots + R"(]},
                {"name": "Popup", "behaviours": [{"type": "CrossPromoPopup", "m_icon": "Engine/Templates/Promo/Canvas/Popup/Picture", "m_closeButton": "Engine/Templates/Promo/Canvas/Popup/Close", "m_scaleSize": 2}],
                 "children": [{"name": "Picture", "rect": {"size": [300, 200]}, "image": {}, "behaviours": [{"type": "PopupIcon"}]},
                              {"name": "Close", "rect": {"size": [40, 40]}, "image": {}}]}
             ]}]}
        ]}]
    }]})";
    return world.LoadSceneText(text, error, s.buildIndex);
}

// Dereferences without a check, so it may be called only after Start has loaded the scene.
CrossPromo::CrossPromoManager& PromoWorld::Manager() {
    return *Core::VantryEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
}

bool PromoWorld::RunDownload() {
    // The limit is real time from the steady clock, as the fake clock stands still unless a test
    // moves it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (int frame = 0; frame < 5000 && std::chrono::steady_clock::now() < deadline; ++frame) {
        if (!Manager().IsDownloading()) {
            return true;
        }
        // The client is polled before the frame is stepped, so the frame can act on what has just
        // arrived.
        web->WaitAndPoll(20);
        world.Step();
    }
    // The last frame before a limit may have ended the download, so the state is asked once more.
    return !Manager().IsDownloading();
}

std::map<std::string, std::string> PromoWorld::Files() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world.DataFolder())) {
        const std::string rel = std::filesystem::relative(entry.path(), world.DataFolder()).string();
        // Folders are listed with a marker instead of content, so an empty folder shows up too.
        out[rel] = entry.is_regular_file() ? Read(rel) : std::string("<dir>");
    }
    return out;
}

std::string PromoWorld::Read(const std::string& relative) const {
    // Binary mode keeps picture bytes unchanged; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(world.DataFolder() / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string PngBytes(int width, int height, unsigned char red) {
    Platform::Picture p(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            p.SetPixelAtRow(x, row, {red, 40, 90, 255});
        }
    }
    // Process id, size and red value keep parallel test runs apart: process 123 writes an 8 by 6
    // picture with red 200 to scour-png-123-8x6-200.png.
    const auto file = std::filesystem::temp_directory_path() /
                      ("scour-png-" + std::to_string(::getpid()) + "-" + std::to_string(width) + "x" +
                       std::to_string(height) + "-" + std::to_string(red) + ".png");
    p.SavePng(file.string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // With an error code, a failed removal does not throw and the bytes are still returned.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return s.str();
}

}  // namespace Scour::Testing
