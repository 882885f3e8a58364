#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantry::Platform {
class Runtime;
class Sprite;
}  // namespace Vantry::Platform

namespace CrossPromo {

struct CrossPromoPersisterData;

// File, picture and time helpers of the promotion cache, and the limits put on what comes from the network.
class CrossPromoUtils {
public:
    static constexpr const char* kFolderName = "crosspromo";
    static constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
    static constexpr std::size_t kMaxEntries = 32;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr std::size_t kMaxNameLength = 128;

    // The part after the last '/' (or '\'), with every "?raw=1" removed.
    static std::string GetFileName(std::string_view filePath);
    // The one name a picture address is cached under: its file name, when that is made of letters, digits,
    // '.', '_' and '-' only, is not "." or "..", is at most 128 characters, and the address has no "." or
    // ".." segment that would make the name depend on how the path is read. None otherwise.
    static std::optional<std::string> SafeFileName(std::string_view filePath);
    static bool IsSafeName(std::string_view name);
    // The cache folder below the data folder.
    static std::filesystem::path Folder(Vantry::Platform::Runtime& runtime);
    // A sprite of the cached picture of that name; none when the name is not safe, the file is missing, or
    // it does not decode as a picture within the limits.
    static std::unique_ptr<Vantry::Platform::Sprite> LoadTexture(Vantry::Platform::Runtime* runtime,
                                                                 const std::string& fileName);
    // Whole seconds since 1970 from the run's clock (the system clock without a run).
    static std::int64_t GetCurrentSecond(const Vantry::Platform::Runtime* runtime);
    // Why a catalogue may not be accepted (too many entries, an entry without a safe picture name, with
    // `checkLinks` a link that may not be opened); empty when it may.
    static std::string CheckCatalogue(const CrossPromoPersisterData& data, std::string_view storeScheme,
                                      bool checkLinks = true);
};

}  // namespace CrossPromo
