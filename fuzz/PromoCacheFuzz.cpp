// The bytes are the promotion cache "crosspromo.txt" and the game starts on them, showing the banner from
// it. A file that does not load is set aside byte for byte; what the game then holds is a catalogue within
// the limits, and written as the game writes the cache it starts the game again to the same catalogue.
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "core/GamePersisters.h"
#include "core/JsonDataSerializer.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/headless/Picture.h"
#include "platform/sdl/SdlPictureCodec.h"

namespace {

using CrossPromo::CrossPromoPersister;
using Scour::Fuzzing::Fail;
using Scour::Fuzzing::ReadAll;

constexpr const char* kFile = CrossPromoPersister::filename;

// Starts the game on `bytes` as the cache (beside one good and one broken cached picture) and gives back
// the file the game writes for the catalogue it then holds.
std::string StartAndWrite(const std::string& bytes, bool mustLoad) {
    Scour::Fuzzing::GameWorld world;
    world.Rt().SetPictureCodec(std::make_unique<Vantry::Platform::SdlPictureCodec>());
    const auto folder = world.DataFolder();
    std::filesystem::create_directories(folder / CrossPromo::CrossPromoUtils::kFolderName);
    Vantry::Platform::Picture picture(4, 3);
    picture.SavePng((folder / CrossPromo::CrossPromoUtils::kFolderName / "a.png").string());
    Scour::Fuzzing::WriteAll(folder / CrossPromo::CrossPromoUtils::kFolderName / "b.png", "<html>");
    Scour::Fuzzing::WriteAll(folder / kFile, bytes);
    if (!world.LoadSceneText(Scour::Fuzzing::PromoEngineScene(""))) {
        Fail("the engine scene does not load");
    }
    world.Step(3, 0.5f);
    Scour::Fuzzing::CheckSetAside(folder, kFile, bytes, mustLoad);
    if (mustLoad && ReadAll(folder / kFile) != bytes) {
        Fail("a cache that loads was written over at start");
    }
    auto* persisters = Vantry::Core::VantryEngine::Instance()->GetSystem<Vantry::Core::GamePersisters>();
    auto* cache = persisters != nullptr ? persisters->GetPersister<CrossPromoPersister>() : nullptr;
    if (cache == nullptr || persisters->Serializer() == nullptr) {
        Fail("the engine has no promotion cache");
    }
    const std::string why = CrossPromo::CrossPromoUtils::CheckCatalogue(cache->StoredData(), "market", false);
    if (!why.empty()) {
        Fail("the game holds a catalogue beyond the limits: " + why);
    }
    // Written the way an accepted download is cached.
    if (!persisters->Serializer()->Save(cache->StoredData(), kFile)) {
        Fail("the cache cannot be written");
    }
    const auto written = ReadAll(folder / kFile);
    if (!written || *written != Vantry::Core::JsonDataSerializer::ToText(cache->StoredData())) {
        Fail("the cache written is not the catalogue held");
    }
    return *written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string first = StartAndWrite(Scour::Fuzzing::AsText(data, size), false);
    const std::string second = StartAndWrite(first, true);
    if (first != second) {
        Fail("written, loaded and written again differs:\n" + first + "\n" + second);
    }
    return 0;
}
