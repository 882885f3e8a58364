/*
 * Checks the search for the longest band of fully opaque rows in a surface. The result is a first
 * row and the row after the last, with {0, 0} for none. Small surfaces are painted from strings of
 * row letters and compared with the expected band.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/OpaqueRows.h"
#include "platform/sdl/SdlPtr.h"

using namespace Vantry::Platform;

TEST(OpaqueRows, TheLongestRunOfRowsWhollyOpaqueIsFound) {
    struct Case {
        const char* name;
        // One letter a row: 'o' every pixel opaque, 'h' one pixel half-transparent, 't' all transparent.
        std::string rows;
        OpaqueRows expected;
    };
    // In "oothooot" rows 0 to 1 and 4 to 6 are opaque, so the longer band is {4, 7}. On a tie the
    // upper band wins.
    const Case cases[] = {
        {"opaque throughout", "oooo", {0, 4}},         {"none opaque", "thth", {0, 0}},
        {"a band in the middle", "tooooh", {1, 5}},    {"the longer of two bands", "oothooot", {4, 7}},
        {"the first of two as long", "oohoo", {0, 2}}, {"opaque at the bottom", "ttoo", {2, 4}},
        {"one pixel short of opaque", "h", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wide enough for the half-transparent pixel to sit between two opaque ones, where a look
        // at the row's ends would miss it.
        const int w = 3;
        const int h = static_cast<int>(c.rows.size());
        SdlPtr<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            // The pitch is in bytes and may include padding, so rows are stepped in bytes before
            // the cast.
            auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                const Uint32 alpha = c.rows[y] == 't' ? 0x00 : c.rows[y] == 'h' && x == 1 ? 0x80 : 0xff;
                row[x] = alpha << 24 | 0x123456u;
            }
        }
        EXPECT_EQ(FindOpaqueRows(*s), c.expected);
    }
    // A picture without alpha is opaque; its pixels are not looked at.
    SdlPtr<SDL_Surface> plain(SDL_CreateRGBSurfaceWithFormat(0, 2, 5, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(FindOpaqueRows(*plain), (OpaqueRows{0, 5}));
}
