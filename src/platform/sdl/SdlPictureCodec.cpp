/*
 * Re-encodes picture bytes as a PNG file and measures pictures on disk by decoding them, keeping
 * no state between calls.
 */
#include "platform/sdl/SdlPictureCodec.h"

#include <SDL.h>

#include <system_error>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlPtr.h"

namespace Vantry::Platform {

bool SdlPictureCodec::WritePng(std::string_view bytes, const std::filesystem::path& file,
                               std::string& error) {
    // SDL_RWFromConstMem takes its length as an int, so 0x7fffffff bytes is the most the cast
    // below can carry.
    if (bytes.empty() || bytes.size() > 0x7fffffff) {
        error = "no picture";
        return false;
    }
    const ImageLibrary* image = ImageLibrary::Get();
    SDL_RWops* rw =
        image != nullptr ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
    // The 1 hands rw over to be closed by the load, even a failing one; a null library or stream
    // also ends as a null surface.
    SdlPtr<SDL_Surface> surface(rw != nullptr ? image->Load_RW(rw, 1) : nullptr);
    if (!surface) {
        error = std::string("the picture does not decode: ") + SDL_GetError();
        return false;
    }
    if (image->SavePNG(surface.get(), file.c_str()) != 0) {
        error = std::string("the picture cannot be written: ") + SDL_GetError();
        // A failed save can leave a partial file; the error_code overload keeps a failed removal
        // from throwing.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return false;
    }
    return true;
}

std::optional<PictureSize> SdlPictureCodec::Decodes(const std::filesystem::path& file) {
    const ImageLibrary* image = ImageLibrary::Get();
    SdlPtr<SDL_Surface> surface(image != nullptr ? image->Load(file.c_str()) : nullptr);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        return std::nullopt;
    }
    return PictureSize{surface->w, surface->h};
}

}  // namespace Vantry::Platform
