/*
 * Keeps RGBA pixels in one byte vector and moves them to and from PNG files through SDL2_image.
 * Both directions pass through a surface in RGBA32, which SDL defines as the bytes r, g, b, a in
 * memory order on any machine, the same order the pixel accessors use. Loading fills a separate
 * picture and moves it into `out` as the last step, so a failed load leaves `out` as it was.
 */
#include "platform/headless/Picture.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlPtr.h"

namespace Vantry::Platform {

// Negative sizes become 0. The byte count reads the two members, so they must stay declared before
// m_bytes. Multiplying as size_t avoids int overflow; a 3x2 picture gets 24 zero bytes.
Picture::Picture(int width, int height)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_bytes(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0) {}

Rgba Picture::PixelAtRow(int x, int row) const {
    if (x < 0 || row < 0 || x >= m_width || row >= m_height) {
        return {};
    }
    // In a picture 10 wide, x 3 in row 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &m_bytes[(static_cast<size_t>(row) * static_cast<size_t>(m_width) + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Picture::SetPixelAtRow(int x, int row, Rgba c) {
    if (x < 0 || row < 0 || x >= m_width || row >= m_height) {
        return;
    }
    uint8_t* p = &m_bytes[(static_cast<size_t>(row) * static_cast<size_t>(m_width) + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Picture::SavePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error != nullptr) {
            *error = "empty picture";
        }
        return false;
    }
    // The surface only borrows the bytes; IMG_SavePNG does not write to them.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(m_bytes.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32));
    // When the library is missing, Get sets SDL's error, so the message below has a reason in that
    // case too.
    const ImageLibrary* image = ImageLibrary::Get();
    if (!surface || image == nullptr || image->SavePNG(surface.get(), path.c_str()) != 0) {
        if (error != nullptr) {
            *error = path + ": " + SDL_GetError();
        }
        return false;
    }
    return true;
}

bool Picture::LoadPng(const std::string& path, Picture& out, std::string* error) {
    const ImageLibrary* image = ImageLibrary::Get();
    SdlPtr<SDL_Surface> loaded(image != nullptr ? image->Load(path.c_str()) : nullptr);
    SdlPtr<SDL_Surface> rgba;
    if (loaded) {
        // Converting first lets the copy below assume four bytes a pixel, whatever format the file
        // decoded to.
        rgba.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) {
        if (error != nullptr) {
            *error = path + ": " + SDL_GetError();
        }
        return false;
    }
    Picture p(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba.get()) != 0) {
        if (error != nullptr) {
            *error = path + ": " + SDL_GetError();
        }
        return false;
    }
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < p.m_height; ++row) {
        // Copied row by row because the surface's pitch may be larger than width * 4, while the
        // picture's rows have no padding.
        std::memcpy(&p.m_bytes[static_cast<size_t>(row) * static_cast<size_t>(p.m_width) * 4],
                    src + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(p.m_width) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    out = std::move(p);
    return true;
}

}  // namespace Vantry::Platform
