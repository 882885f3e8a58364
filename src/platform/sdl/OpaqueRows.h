#pragma once

#include <SDL.h>

namespace Vantry::Platform {

// The longest run of rows of a picture in which every pixel is opaque, [top, bottom). A picture opaque
// through and through has top 0 and bottom its height; one with no such row has top == bottom. Such rows
// can be copied over what is below instead of blended: a blend at full alpha gives the same pixels.
struct OpaqueRows {
    int top = 0;
    int bottom = 0;

    bool Any() const { return bottom > top; }
    bool Whole(int height) const { return top == 0 && bottom == height && height > 0; }
    bool operator==(const OpaqueRows&) const = default;
};

// Worked out once, when a picture is made; a picture without an alpha channel is opaque.
OpaqueRows FindOpaqueRows(const SDL_Surface& picture);

}  // namespace Vantry::Platform
