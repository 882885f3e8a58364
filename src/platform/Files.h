#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantry::Platform {

// The whole content of a regular file; none when it cannot be opened or read, or is no regular file (a
// folder, a named pipe). An empty file is an empty text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace Vantry::Platform
