#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantry::Platform {

// The whole content of a file, or none when it cannot be opened or read (a folder, say). An empty file is an
// empty text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace Vantry::Platform
