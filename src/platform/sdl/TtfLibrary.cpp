/*
 * Opens SDL2_ttf at run time and accepts it only when every function the game calls is found, so
 * that callers need to test one pointer.
 */
#include "platform/sdl/TtfLibrary.h"

namespace Vantry::Platform {

std::unique_ptr<TtfLibrary> TtfLibrary::Load(const std::string& soname, std::string& error) {
    auto lib = std::make_unique<TtfLibrary>();
    lib->library = SharedLibrary::Open(soname, error);
    if (lib->library == nullptr ||
        !lib->library->Resolve(
            {SharedLibrary::Bind(lib->Init, "TTF_Init"), SharedLibrary::Bind(lib->Quit, "TTF_Quit"),
             SharedLibrary::Bind(lib->OpenFont, "TTF_OpenFont"),
             SharedLibrary::Bind(lib->CloseFont, "TTF_CloseFont"),
             SharedLibrary::Bind(lib->SetFontSize, "TTF_SetFontSize"),
             SharedLibrary::Bind(lib->SetFontWrappedAlign, "TTF_SetFontWrappedAlign"),
             SharedLibrary::Bind(lib->RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped")},
            error)) {
        // The half-filled object and the library it holds are destroyed on this return.
        return nullptr;
    }
    return lib;
}

const TtfLibrary* TtfLibrary::Get() {
    // Initialised once for the process, so later calls reuse the first result, whatever it was.
    static const TtfLibrary* const loaded =
        SharedLibrary::LoadForTheRun(&Load, SCOUR_TTF_SONAME, "text cannot be drawn");
    return loaded;
}

}  // namespace Vantry::Platform
