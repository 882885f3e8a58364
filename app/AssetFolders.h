#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Ostrel::Cleaning {

// Where the game's scenes, pictures and sounds are, and where they were looked for.
struct AssetFolders {
    // Searched first to last for each file; empty when no candidate holds the game.
    std::vector<std::filesystem::path> roots;
    // Every candidate tried, in order, for the message when none holds the game.
    std::vector<std::filesystem::path> looked;

    bool Found() const { return !roots.empty(); }
    // "no game data ...; looked in A, B, C".
    std::string NotFoundMessage() const;

    // The first candidate that holds "scenes/build.json": the folder of `--assets` when given (nothing
    // else then: a folder asked for by name is never quietly replaced), else `installed` (the data folder
    // beside the executable), else the build tree (its sources, then what the build made).
    static AssetFolders Find(const std::filesystem::path& assetsOption,
                             const std::filesystem::path& installed, const std::filesystem::path& sourceTree,
                             const std::filesystem::path& buildTree);
    // The folder the running program lives in; `argv0` serves when the system cannot say.
    static std::filesystem::path ExecutableFolder(const char* argv0);
};

}  // namespace Ostrel::Cleaning
