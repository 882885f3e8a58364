#pragma once

#include <filesystem>
#include <vector>

namespace Synth {

// Writes 16-bit mono PCM.
class WavWriter {
public:
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);
};

}  // namespace Synth
