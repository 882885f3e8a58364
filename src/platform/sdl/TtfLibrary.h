#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace Vantry::Platform {

// The functions of SDL2_ttf the game uses, looked up when text must first be laid out: a start whose text
// all comes from the picture cache never opens it.
struct TtfLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;

    // The library the game was built against, opened on the first call and kept for the run; none (said
    // once in the log) when it is missing or lacks a function.
    static const TtfLibrary* Get();
    // The library of that soname; none, with the reason in `error`, when it does not serve.
    static std::unique_ptr<TtfLibrary> Load(const std::string& soname, std::string& error);

    std::unique_ptr<SharedLibrary> library;
};

}  // namespace Vantry::Platform
