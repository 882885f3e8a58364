// The bytes are the promotion catalogue as downloaded, over a cache that holds a good catalogue. Pictures
// are served by name: names with "missing" are not found, names with "bad" are not pictures, every other
// one is a small PNG. A catalogue the game refuses, or whose pictures do not all arrive, leaves the cache
// byte for byte as it was; an accepted one is cached as read, loads back the same and has its pictures in
// the cache folder as PNG files. Nothing else in the data folder changes.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/JsonDataSerializer.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/Storage.h"
#include "platform/WebRequest.h"
#include "platform/headless/Picture.h"
#include "platform/sdl/SdlPictureCodec.h"

namespace {

using CrossPromo::CrossPromoPersister;
using CrossPromo::CrossPromoPersisterData;
using CrossPromo::CrossPromoUtils;
using Scour::Fuzzing::Fail;
using Scour::Fuzzing::ReadAll;
using Vantry::Platform::WebRequest;

// The scene is given this address and ServedWeb compares against it, so both must use the
// constant.
constexpr const char* kCatalogueUrl = "https://promo.test/catalogue.json";

// The picture is encoded once per process, through a temporary file because SavePng writes to a
// path, and the bytes are reused for every later input.
std::string PngBytes() {
    static const std::string bytes = [] {
        const auto file = std::filesystem::temp_directory_path() / "scour-fuzz-catalogue-picture.png";
        Vantry::Platform::Picture picture(5, 4);
        picture.SavePng(file.string());
        std::string out = ReadAll(file).value_or("");
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return out;
    }();
    return bytes;
}

// Answers every request on the next poll: the catalogue with the fuzzed bytes, pictures by their name.
class ServedWeb : public Vantry::Platform::IWebClient {
public:
    explicit ServedWeb(std::string catalogue) : m_catalogue(std::move(catalogue)) {}
    std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes) override {
        auto request = std::make_shared<WebRequest>(url);
        // Nothing is answered here: the caller gets an unfinished request, and the shared pointer
        // kept in the list lets Poll complete the same object later.
        m_pending.push_back({request, maxBytes});
        return request;
    }
    void Poll() override {
        // The list is emptied before any answer is given. A Get made while a request is being
        // answered then waits for the next poll instead of growing the vector this loop walks.
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& [request, maxBytes] : pending) {
            const std::string name = CrossPromoUtils::GetFileName(request->Url());
            std::string body;
            // The order decides mixed cases: the catalogue's address goes first, and a name
            // holding both "missing" and "bad" gets the 404.
            if (request->Url() == kCatalogueUrl) {
                body = m_catalogue;
            } else if (name.find("missing") != std::string::npos) {
                request->Fail("HTTP 404", 404);
                continue;
            } else if (name.find("bad") != std::string::npos) {
                body = "<html>not a picture</html>";
            } else {
                body = PngBytes();
            }
            // The caller's limit applies to the catalogue and the pictures alike; a body of
            // exactly maxBytes still passes.
            if (body.size() > maxBytes) {
                request->Fail("body too large");
            } else {
                request->Finish(200, std::move(body));
            }
        }
    }

private:
    std::string m_catalogue;
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::size_t>> m_pending;
};

// Predicts from the names alone what ServedWeb::Poll will answer: one picture that gets a 404 or
// the HTML body is enough for the whole catalogue to count as refused. The name rules here and in
// Poll must change together.
bool PicturesArrive(const CrossPromoPersisterData& data) {
    for (const auto* list : {&data.banners, &data.popups}) {
        for (const auto& icon : *list) {
            const std::string name = CrossPromoUtils::SafeFileName(icon.img).value_or("");
            if (name.find("missing") != std::string::npos || name.find("bad") != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Scour::Fuzzing::AsText(data, size);
    Scour::Fuzzing::GameWorld world;
    // What the game should make of the catalogue, read by a persister of its own.
    CrossPromoPersister probe;
    // Must be the m_storeScheme that PromoEngineScene writes, or the probe and the game may judge
    // the same catalogue differently.
    probe.SetStoreScheme("market");
    // The pictures are looked at only once the probe has taken the text, since DownloadedData is
    // of use only then.
    const bool accepted = probe.SetDownloadedData(bytes) && PicturesArrive(probe.DownloadedData());
    // The codec and the web client are put in place before the scene loads, so its manager never
    // works with other ones.
    world.Rt().SetPictureCodec(std::make_unique<Vantry::Platform::SdlPictureCodec>());
    world.Rt().SetWebClient(std::make_unique<ServedWeb>(bytes));
    const auto folder = world.DataFolder();
    const auto pictures = folder / CrossPromoUtils::kFolderName;
    std::filesystem::create_directories(pictures);
    CrossPromoPersisterData old;
    old.banners.push_back({"https://promo.test/pics/old.png", "https://example.org/old"});
    old.popups.push_back({"https://promo.test/pics/pop.png", "market://details?id=old"});
    const std::string oldText = Vantry::Core::JsonDataSerializer::ToText(old);
    // Written by the same serializer that makes the expected text below, so a refused catalogue
    // can be checked by comparing bytes. The two pictures that follow carry the file names of the
    // old entries.
    Scour::Fuzzing::WriteAll(folder / CrossPromoPersister::filename, oldText);
    Scour::Fuzzing::WriteAll(pictures / "old.png", PngBytes());
    Scour::Fuzzing::WriteAll(pictures / "pop.png", PngBytes());

    if (!world.LoadSceneText(Scour::Fuzzing::PromoEngineScene(kCatalogueUrl))) {
        Fail("the engine scene does not load");
    }
    // Taken after the scene has loaded, so files written by the start itself are not blamed on the
    // download.
    const auto before = Scour::Fuzzing::FilesBelow(folder);
    auto& manager = *Vantry::Core::VantryEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
    // The bound, 50 s of game time, turns a download that never ends into a reported failure
    // instead of a hang.
    for (int frame = 0; frame < 500 && manager.IsDownloading(); ++frame) {
        world.Step(1, 0.1f);
    }
    if (manager.IsDownloading()) {
        Fail("the download did not end in 500 frames");
    }
    world.Step(2, 0.1f);

    const std::string expected =
        accepted ? Vantry::Core::JsonDataSerializer::ToText(probe.DownloadedData()) : oldText;
    const auto after = Scour::Fuzzing::FilesBelow(folder);
    for (const auto& [name, content] : before) {
        const auto now = after.find(name);
        // Every earlier entry must still be there unchanged, the old pictures too, even when a new
        // catalogue is accepted. The catalogue file is left out because it may rightly change; it
        // has its own check below.
        if (name != CrossPromoPersister::filename && (now == after.end() || now->second != content)) {
            Fail("the download changed " + name);
        }
    }
    const auto cache = after.find(CrossPromoPersister::filename);
    if (cache == after.end() || cache->second != expected) {
        Fail(std::string(accepted ? "an accepted catalogue was not cached as read"
                                  : "a refused catalogue changed the cache") +
             ":\n" + (cache == after.end() ? std::string("<none>") : cache->second) + "\n" + expected);
    }
    // The file was compared above; this compares what the running game holds in memory.
    if (Vantry::Core::JsonDataSerializer::ToText(manager.Persister()->StoredData()) != expected) {
        Fail("the catalogue shown is not the one cached");
    }
    auto* codec = world.Rt().Pictures();
    for (const auto& [name, content] : after) {
        // Only entries that are new since the snapshot go on to the checks below.
        if (before.count(name) != 0 || name == CrossPromoPersister::filename ||
            name == CrossPromoUtils::kFolderName) {
            continue;
        }
        const std::filesystem::path relative(name);
        // The parent must be the picture folder itself, so a file in a subfolder of it fails as
        // well as one elsewhere in the data folder.
        if (relative.parent_path() != CrossPromoUtils::kFolderName ||
            !CrossPromoUtils::IsSafeName(relative.filename().string())) {
            Fail("the download wrote " + name);
        }
        // This also runs for a refused catalogue: pictures fetched before the refusal may stay in
        // the folder, provided they decode.
        if (!codec->Decodes(folder / relative)) {
            Fail("a cached picture does not decode: " + name);
        }
    }
    if (accepted) {
        for (const auto* list : {&probe.DownloadedData().banners, &probe.DownloadedData().popups}) {
            for (const auto& icon : *list) {
                // Builds the key as FilesBelow does, relative to the data folder. The dereference
                // relies on an accepted catalogue holding only pictures with a safe file name.
                if (after.count(std::string(CrossPromoUtils::kFolderName) + "/" +
                                *CrossPromoUtils::SafeFileName(icon.img)) == 0) {
                    Fail("the picture of " + icon.img + " is not in the cache");
                }
            }
        }
    }
    return 0;
}
