#pragma once

#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace Vantry::Platform {

// The functions of SDL2_image the game uses, looked up when a picture must first be decoded, rasterised or
// written: a start whose pictures all come from the picture cache never opens it.
struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_Load_RW) Load_RW = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;

    // The library the game was built against, opened on the first call and kept for the run; none (said
    // once in the log) when it is missing or lacks a function. When none, SDL's error says so, as for a
    // picture that does not decode.
    static const ImageLibrary* Get();
    // The library of that soname; none, with the reason in `error`, when it does not serve.
    static std::unique_ptr<ImageLibrary> LoadLibrary(const std::string& soname, std::string& error);

    std::unique_ptr<SharedLibrary> library;
};

}  // namespace Vantry::Platform
