/*
 * Finds the tallest band of neighbouring rows in which every pixel has full alpha. Surfaces that
 * can be settled from their format or size are answered first; the others are scanned downwards,
 * and a row is given up at its first pixel that is not opaque.
 */
#include "platform/sdl/OpaqueRows.h"

#include <cstring>

namespace Vantry::Platform {

namespace {

bool RowIsOpaque(const SDL_Surface& s, int y, Uint32 alphaMask) {
    const auto* p = static_cast<const unsigned char*>(s.pixels) + static_cast<size_t>(y) * s.pitch;
    for (int x = 0; x < s.w; ++x) {
        Uint32 pixel;
        std::memcpy(&pixel, p + static_cast<size_t>(x) * 4u, 4);
        if ((pixel & alphaMask) != alphaMask) {
            return false;
        }
    }
    return true;
}

}  // namespace

OpaqueRows FindOpaqueRows(const SDL_Surface& picture) {
    if (picture.w < 1 || picture.h < 1 || picture.pixels == nullptr) {
        return {};
    }
    const Uint32 alphaMask = picture.format->Amask;
    if (alphaMask == 0) {
        return {0, picture.h};
    }
    if (picture.format->BytesPerPixel != 4) {
        // Only the formats pictures are kept in are looked into.
        return {};
    }
    OpaqueRows best;
    int runTop = -1;
    // Goes one past the last row, where `opaque` is false, to close a run that reaches the bottom.
    // With rows 1, 2, 4, 5 and 6 opaque out of 7, the runs are {1, 3} and {4, 7}, and the second
    // wins.
    for (int y = 0; y <= picture.h; ++y) {
        const bool opaque = y < picture.h && RowIsOpaque(picture, y, alphaMask);
        if (opaque && runTop < 0) {
            runTop = y;
        } else if (!opaque && runTop >= 0) {
            // Strictly taller, so the upper of two equal runs is kept.
            if (y - runTop > best.bottom - best.top) {
                best = {runTop, y};
            }
            runTop = -1;
        }
    }
    return best;
}

}  // namespace Vantry::Platform
