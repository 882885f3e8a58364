/*
 * Converts between hexadecimal colour text and float colours. Parsing strips the prefixes, reads
 * two digits per channel and divides by 255; formatting clamps and rounds each channel back to a
 * byte, then prints eight digits. Changing the alpha of a text colour runs both directions, so it
 * inherits the parser's white fallback.
 */
#include "util/ColorExt.h"

#include <cmath>
#include <cstdio>

#include "platform/Log.h"

namespace Vantry::Generic {

namespace {

bool ParseByte(std::string_view text, size_t at, int& out) {
    const int hi = Platform::HexDigit(text[at]);
    const int lo = Platform::HexDigit(text[at + 1]);
    if (hi < 0 || lo < 0) {
        return false;
    }
    out = hi * 16 + lo;
    return true;
}

// Marks are removed wherever they occur, not just at the front; each search restarts from the
// beginning after an erase.
std::string StripPrefixes(std::string_view hex) {
    std::string s(hex);
    for (const std::string_view mark : {std::string_view("0x"), std::string_view("#")}) {
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark)) {
            s.erase(at, mark.size());
        }
    }
    return s;
}

}  // namespace

std::uint8_t ColorExt::ToByte(float channel) {
    const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(std::nearbyint(c * 255.0f));
}

std::string ColorExt::ColorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", r, g, b, a);
    return buf;
}

std::string ColorExt::ColorToHex(Platform::Color color) {
    return ColorToHex(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

Platform::Color ColorExt::HexToColor(std::string_view hex) {
    const std::string s = StripPrefixes(hex);
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;
    // The size test comes first, so ParseByte never indexes past the end. Alpha is read for
    // exactly eight digits; at other accepted lengths it stays 255.
    const bool ok = s.size() >= 6 && ParseByte(s, 0, r) && ParseByte(s, 2, g) && ParseByte(s, 4, b) &&
                    (s.size() != 8 || ParseByte(s, 6, a));
    if (!ok) {
        Platform::Log::Warning("Not a hexadecimal colour: '" + std::string(hex) + "', using white");
        return Platform::Color::White();
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string ColorExt::ColorWithNewAlpha(std::string_view hex, float alpha) {
    // Malformed text still takes the new alpha: with 0.5 the result is "FFFFFF80".
    Platform::Color c = HexToColor(hex);
    c.a = alpha;
    return ColorToHex(c);
}

}  // namespace Vantry::Generic
