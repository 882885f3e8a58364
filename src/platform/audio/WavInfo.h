#pragma once

#include <filesystem>
#include <optional>

namespace Vantry::Platform {

// The length of a PCM WAV file, read from its header.
struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    float length = 0.0f;

    // None when the file is not a PCM WAV file we can read.
    static std::optional<WavInfo> Read(const std::filesystem::path& file);
};

}  // namespace Vantry::Platform
