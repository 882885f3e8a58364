/*
 * Builds a WAV file by hand: a fixed 44-byte header whose sizes follow from the frame count, then
 * zero samples.
 */
#include "testkit/WavFile.h"

#include <fstream>

namespace Scour::Testing {

void WriteSilentWav(const std::filesystem::path& file, std::uint32_t frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Emits the low bytes of v, least significant first, as RIFF needs whatever the host's byte
    // order.
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const std::uint32_t rate = 22050;
    out.write("RIFF", 4);
    // Counts the 36 header bytes after this field plus two per frame: 3 frames give 42.
    put(36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        put(0, 2);
    }
}

}  // namespace Scour::Testing
