#pragma once

#include <cstdint>
#include <filesystem>

namespace Scour::Testing {

// Writes `frames` frames of silence as a 16-bit mono PCM WAV file at 22050 Hz, making its folder.
void WriteSilentWav(const std::filesystem::path& file, std::uint32_t frames);

}  // namespace Scour::Testing
