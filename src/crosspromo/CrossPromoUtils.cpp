/*
 * Turns picture addresses of the catalogue into file names of the cache, loads cached pictures as
 * sprites and checks catalogues against the limits. SafeFileName is the central step: it refuses
 * dot segments, cuts out the name with GetFileName and tests it with IsSafeName. CheckCatalogue
 * reaches it through CheckList, while LoadTexture takes a finished name and runs only the
 * IsSafeName test before building a path. Failure is reported by an empty optional, a null sprite
 * or, from CheckCatalogue, a non-empty reason.
 */
#include "crosspromo/CrossPromoUtils.h"

#include <algorithm>
#include <system_error>

#include "crosspromo/CrossPromoPersisterData.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/WebAddress.h"

namespace CrossPromo {

using Vantry::Platform::Runtime;
using Vantry::Platform::Sprite;

namespace {

// "." or "..", also written with %2e.
bool IsDotSegment(std::string_view s) {
    std::string plain;
    for (size_t i = 0; i < s.size(); ++i) {
        // Three characters are folded into one dot, so "%2E." becomes ".." here. Other escapes are
        // copied as they stand.
        if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '2' && (s[i + 2] == 'e' || s[i + 2] == 'E')) {
            plain.push_back('.');
            i += 2;
        } else {
            plain.push_back(s[i]);
        }
    }
    // Only a whole segment counts: "..a" passes.
    return plain == "." || plain == "..";
}

std::string CheckList(const std::vector<IconData>& list, const char* what, std::string_view storeScheme,
                      bool checkLinks) {
    // Tested before the entries are walked: 32 entries pass, 33 are refused.
    if (list.size() > CrossPromoUtils::kMaxEntries) {
        return std::string(what) + ": " + std::to_string(list.size()) + " entries, at most " +
               std::to_string(CrossPromoUtils::kMaxEntries);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(what) + "[" + std::to_string(i) + "]";
        if (!CrossPromoUtils::SafeFileName(list[i].img)) {
            return where + ".img: no safe file name in " + Vantry::Platform::Log::Printable(list[i].img, 160);
        }
        // An entry without a link is accepted; only a link that is present has to be openable.
        if (checkLinks && !list[i].url.empty() &&
            !Vantry::Platform::WebAddress::IsOpenable(list[i].url, storeScheme)) {
            return where + ".url: a link that may not be opened: " +
                   Vantry::Platform::Log::Printable(list[i].url, 160);
        }
    }
    return {};
}

}  // namespace

std::string CrossPromoUtils::GetFileName(std::string_view filePath) {
    const size_t slash = filePath.find_last_of("/\\");
    // An address ending in a slash yields an empty name, which IsSafeName refuses.
    std::string name(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
    static constexpr std::string_view kRaw = "?raw=1";
    // The search resumes at the same position because the erase moved the remaining text there:
    // "a.png?raw=1?raw=1" ends as "a.png".
    for (size_t at = name.find(kRaw); at != std::string::npos; at = name.find(kRaw, at)) {
        name.erase(at, kRaw.size());
    }
    return name;
}

bool CrossPromoUtils::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        // The ranges are written out so that the result does not depend on the locale. Separators,
        // '%' and '?' fall outside them, so "a.png?x=2" is refused.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> CrossPromoUtils::SafeFileName(std::string_view filePath) {
    size_t at = 0;
    // Walks the segments between slashes; min turns "no further slash" into the end of the text.
    // For "a/../b.png" it sees "a", then "..", and stops with no name, although "b.png" alone
    // would pass. The last segment sets `at` to size + 1, which ends the loop.
    while (at <= filePath.size()) {
        const size_t end = std::min(filePath.find_first_of("/\\", at), filePath.size());
        if (IsDotSegment(filePath.substr(at, end - at))) {
            return std::nullopt;
        }
        at = end + 1;
    }
    std::string name = GetFileName(filePath);
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    return name;
}

std::filesystem::path CrossPromoUtils::Folder(Runtime& runtime) {
    return runtime.GetStorage().Folder() / kFolderName;
}

std::unique_ptr<Sprite> CrossPromoUtils::LoadTexture(Runtime* runtime, const std::string& fileName) {
    // The stored catalogue is a file on the device: its names are checked again here.
    if (runtime == nullptr || !IsSafeName(fileName) || runtime->Pictures() == nullptr) {
        return nullptr;
    }
    const std::filesystem::path file = Folder(*runtime) / fileName;
    // With an error code the file test does not throw for a file system error; a file that cannot
    // be examined is treated like a missing one.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return nullptr;
    }
    const auto size = runtime->Pictures()->Decodes(file);
    // Each side is limited by itself: 2048 by 2048 passes, 2049 by 1 does not.
    if (!size || size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
        return nullptr;
    }
    return std::make_unique<Sprite>(
        std::string(kFolderName) + "/" + fileName, file.string(),
        Vantry::Platform::Vector2(static_cast<float>(size->width), static_cast<float>(size->height)), false);
}

std::int64_t CrossPromoUtils::GetCurrentSecond(const Runtime* runtime) {
    if (runtime != nullptr) {
        return runtime->GetClock().UtcSeconds();
    }
    return Vantry::Platform::SystemClock().UtcSeconds();
}

std::string CrossPromoUtils::CheckCatalogue(const CrossPromoPersisterData& data, std::string_view storeScheme,
                                            bool checkLinks) {
    std::string why = CheckList(data.banners, "banners", storeScheme, checkLinks);
    // The popups are checked only when the banners gave no reason, so the caller gets the first
    // problem found.
    if (why.empty()) {
        why = CheckList(data.popups, "popups", storeScheme, checkLinks);
    }
    return why;
}

}  // namespace CrossPromo
