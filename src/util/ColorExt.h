#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace Vantry::Generic {

// Hexadecimal colours "RRGGBBAA" and float channels.
class ColorExt {
public:
    // A channel in 0..1 as a byte, rounded to nearest.
    static std::uint8_t ToByte(float channel);
    static std::string ColorToHex(Platform::Color color);
    static std::string ColorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // "#RRGGBB", "0xRRGGBBAA" and the like. Short or malformed text gives opaque white, with a warning.
    static Platform::Color HexToColor(std::string_view hex);
    static std::string ColorWithNewAlpha(std::string_view hex, float alpha);
    static std::array<float, 4> ToFloats(Platform::Color color) {
        return {color.r, color.g, color.b, color.a};
    }
};

}  // namespace Vantry::Generic
