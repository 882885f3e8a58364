#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "testkit/HeadlessWorld.h"

namespace Scour::Fuzzing {

// The bytes libFuzzer hands over, as text.
inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A finding the sanitizers cannot see (a check on the game's own promises): says what and stops.
[[noreturn]] void Fail(const std::string& what);

// A whole file; none when it cannot be opened.
std::optional<std::string> ReadAll(const std::filesystem::path& file);
void WriteAll(const std::filesystem::path& file, const std::string& bytes);
// Every file of `folder` (its subfolders too) by its path relative to `folder`, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);
// Fails unless `fileName`, started on with `bytes`, was set aside at most once and byte for byte, and (with
// `mustLoad`, for a file the game wrote itself) not at all.
void CheckSetAside(const std::filesystem::path& folder, const std::string& fileName, const std::string& bytes,
                   bool mustLoad);

// An engine scene with the persister set of the game and a promotion system whose banner of four slots is
// shown in build index 0, fetching its catalogue from `catalogueUrl` (none when empty).
std::string PromoEngineScene(const std::string& catalogueUrl);

// A headless game world with every game behaviour registered and a fresh data folder.
class GameWorld : public Testing::HeadlessWorld {
public:
    GameWorld();
};

}  // namespace Scour::Fuzzing
