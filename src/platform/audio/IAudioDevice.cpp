/*
 * Gathers the clip names of one folder across the asset roots in a std::set, which sorts them and
 * merges a name found under several roots.
 */
#include "platform/audio/IAudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/Resources.h"

namespace Vantry::Platform {

std::vector<std::string> IAudioDevice::ListClips(const Resources& resources, const std::string& folder) {
    std::set<std::string> names;
    for (const auto& root : resources.Roots()) {
        std::error_code ec;
        const auto dir = root / folder;
        // Passing ec makes a root without this folder a skip instead of an exception.
        if (!std::filesystem::is_directory(dir, ec)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            // The extension is compared exactly: "hit.wav" gives "hit", while "hit.WAV" is left
            // out.
            if (entry.is_regular_file(ec) && entry.path().extension() == ".wav") {
                names.insert(entry.path().stem().string());
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace Vantry::Platform
