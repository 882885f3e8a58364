/*
 * Looks up the SDL2_image functions at run time and offers them as one table, complete or not at
 * all. Get loads on its first call and keeps that result.
 */
#include "platform/sdl/ImageLibrary.h"

namespace Vantry::Platform {

std::unique_ptr<ImageLibrary> ImageLibrary::LoadLibrary(const std::string& soname, std::string& error) {
    auto lib = std::make_unique<ImageLibrary>();
    lib->library = SharedLibrary::Open(soname, error);
    if (lib->library == nullptr ||
        !lib->library->Resolve(
            {SharedLibrary::Bind(lib->Load, "IMG_Load"), SharedLibrary::Bind(lib->Load_RW, "IMG_Load_RW"),
             SharedLibrary::Bind(lib->LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW"),
             SharedLibrary::Bind(lib->SavePNG, "IMG_SavePNG")},
            error)) {
        return nullptr;
    }
    return lib;
}

const ImageLibrary* ImageLibrary::Get() {
    static const ImageLibrary* const loaded =
        SharedLibrary::LoadForTheRun(&LoadLibrary, SCOUR_IMAGE_SONAME, "pictures cannot be decoded");
    // Done on each call, not just the first: other SDL calls may have replaced the error since,
    // and Picture reads it right after a failure.
    if (loaded == nullptr) {
        SDL_SetError("%s is not available", SCOUR_IMAGE_SONAME);
    }
    return loaded;
}

}  // namespace Vantry::Platform
