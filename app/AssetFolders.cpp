/*
 * Decides which folders the game's files are read from. Find tries its candidates in a fixed
 * order, notes each one it checks in looked, and fills roots from the first that passes HoldsGame.
 * ExecutableFolder gives the caller the base for the installed candidate.
 */
#include "AssetFolders.h"

#include <system_error>

namespace Ostrel::Cleaning {

namespace fs = std::filesystem;

namespace {

bool HoldsGame(const fs::path& folder) {
    std::error_code ec;
    // An empty path would turn into "scenes/build.json" below the current directory, hence the
    // first test. With ec a missing or forbidden folder gives false instead of an exception.
    return !folder.empty() && fs::is_regular_file(folder / "scenes" / "build.json", ec);
}

}  // namespace

std::string AssetFolders::NotFoundMessage() const {
    std::string s = "no game data (scenes/build.json) found; looked in";
    for (size_t i = 0; i < looked.size(); ++i) {
        s += (i == 0 ? " " : ", ") + looked[i].string();
    }
    return s;
}

AssetFolders AssetFolders::Find(const fs::path& assetsOption, const fs::path& installed,
                                const fs::path& sourceTree, const fs::path& buildTree) {
    AssetFolders out;
    if (!assetsOption.empty()) {
        out.looked.push_back(assetsOption);
        if (HoldsGame(assetsOption)) {
            out.roots.push_back(assetsOption);
        }
        return out;
    }
    if (!installed.empty()) {
        out.looked.push_back(installed);
        if (HoldsGame(installed)) {
            out.roots.push_back(installed);
            return out;
        }
    }
    if (!sourceTree.empty()) {
        out.looked.push_back(sourceTree);
        if (HoldsGame(sourceTree)) {
            // Sounds are made at build time and live beside the build.
            out.roots = {sourceTree, buildTree};
        }
    }
    return out;
}

fs::path AssetFolders::ExecutableFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) {
        return self.parent_path();
    }
    // A bare name was found through PATH, and making it absolute would wrongly place it in the
    // current directory.
    if (argv0 != nullptr && std::string(argv0).find('/') != std::string::npos) {
        const fs::path p = fs::absolute(argv0, ec);
        if (!ec) {
            return p.lexically_normal().parent_path();
        }
    }
    return {};
}

}  // namespace Ostrel::Cleaning
