#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantry::Platform {

// A regular file opened for reading (its descriptor, closed by the caller); -1 when it cannot be opened or
// is no regular file. Opened without blocking: a named pipe put in the file's place must not hang the game.
int OpenRegularFile(const std::filesystem::path& file);

// The whole content of a regular file; none when it cannot be opened or read, or is no regular file (a
// folder, a named pipe). An empty file is an empty text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace Vantry::Platform
