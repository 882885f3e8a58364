/*
 * Reads a picture's width and height from its leading bytes, trying the PNG, GIF, JPEG and BMP
 * signatures in turn. The byte readers do no bounds checks, so each branch tests the buffer length
 * before it reads. Sizes leave through Sized, which turns zero, negative or oversized values into
 * none.
 */
#include "platform/PictureCodec.h"

#include <cstdint>
#include <cstdlib>

namespace Vantry::Platform {

namespace {

std::uint32_t Byte(std::string_view b, size_t at) {
    // Without this cast, bytes from 0x80 up would sign-extend where char is signed.
    return static_cast<unsigned char>(b[at]);
}
std::uint32_t Be16(std::string_view b, size_t at) {
    return (Byte(b, at) << 8) | Byte(b, at + 1);
}
std::uint32_t Be32(std::string_view b, size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}
std::uint32_t Le16(std::string_view b, size_t at) {
    return Byte(b, at) | (Byte(b, at + 1) << 8);
}
std::uint32_t Le32(std::string_view b, size_t at) {
    return Le16(b, at) | (Le16(b, at + 2) << 16);
}

std::optional<PictureSize> Sized(std::int64_t w, std::int64_t h) {
    // Larger than any int would be no picture anyone can decode; callers check their own limits.
    if (w <= 0 || h <= 0 || w > 0x7fffffff || h > 0x7fffffff) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureSize> Jpeg(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (Byte(b, at) != 0xff) {
            return std::nullopt;
        }
        const std::uint32_t marker = Byte(b, at + 1);
        if (marker == 0xff) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::uint32_t length = Be16(b, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        // The three excluded codes lie inside the frame range but hold no picture size.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > b.size()) {
                return std::nullopt;
            }
            // A frame header stores the height before the width.
            return Sized(Be16(b, at + 7), Be16(b, at + 5));
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureHeader(std::string_view b) {
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        b.substr(12, 4) == "IHDR") {
        return Sized(Be32(b, 16), Be32(b, 20));
    }
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        return Sized(Le16(b, 6), Le16(b, 8));
    }
    if (b.size() >= 4 && Byte(b, 0) == 0xff && Byte(b, 1) == 0xd8) {
        return Jpeg(b);
    }
    if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        const auto w = static_cast<std::int32_t>(Le32(b, 18));
        const auto h = static_cast<std::int32_t>(Le32(b, 22));
        // A negative height means the rows run top to bottom. Widening first keeps -2147483648
        // from overflowing, and Sized then refuses it.
        return Sized(w, std::llabs(static_cast<long long>(h)));
    }
    return std::nullopt;
}

}  // namespace Vantry::Platform
