/*
 * Works out a WAV file's length without reading its samples. It checks the RIFF header, walks the
 * chunks, keeps the format fields and divides the data chunk's size by the byte rate. The format
 * chunk must come before the data chunk, and a read that falls short gives no result.
 */
#include "platform/audio/WavInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace Vantry::Platform {

namespace {
// Builds the value from little-endian bytes, whatever the byte order of the machine. Widening
// before the shift keeps the top byte out of an int's sign bit.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

std::optional<WavInfo> WavInfo::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavInfo info;
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks; a bounded count keeps a damaged file from spinning.
    for (int i = 0; i < 64; ++i) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
            return std::nullopt;
        }
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // The size test also keeps the subtraction in the skip below from wrapping around.
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
                return std::nullopt;
            }
            if (U16(fmt) != 1) {
                return std::nullopt;  // not PCM
            }
            info.channels = U16(fmt + 2);
            info.sampleRate = static_cast<int>(U32(fmt + 4));
            byteRate = U32(fmt + 8);
            info.bitsPerSample = U16(fmt + 14);
            // A zero byte rate would be a division by zero at the data chunk, so it counts as
            // having no format.
            haveFormat = byteRate > 0 && info.channels > 0;
            // Skips what is left of the chunk, plus the pad byte after an odd size: 18 skips 2,
            // and 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                return std::nullopt;
            }
            // For example, 176400 bytes at 88200 bytes per second give 2.0 seconds.
            info.length = static_cast<float>(static_cast<double>(size) / byteRate);
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace Vantry::Platform
