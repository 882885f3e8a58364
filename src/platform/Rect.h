#pragma once

namespace Vantry::Platform {

// (x, y, width, height). Whether (x, y) is a corner or the centre is up to the caller; the layout code
// uses the lower-left corner, the spatial helpers the centre.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
};

}  // namespace Vantry::Platform
