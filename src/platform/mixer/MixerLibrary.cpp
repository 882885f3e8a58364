/*
 * Opens SDL2_mixer at run time and fills a table of pointers to its functions. Load returns either
 * a table with each function bound or none at all, so callers test the table once and not its
 * single pointers. Get keeps the outcome of its first call and gives the same answer afterwards.
 */
#include "platform/mixer/MixerLibrary.h"

namespace Vantry::Platform {

std::unique_ptr<MixerLibrary> MixerLibrary::Load(const std::string& soname, std::string& error) {
    auto lib = std::make_unique<MixerLibrary>();
    lib->library = SharedLibrary::Open(soname, error);
    // Resolve is not reached when the library did not open. On failure `lib` is destroyed on
    // return, along with whatever it had opened.
    if (lib->library == nullptr ||
        !lib->library->Resolve({SharedLibrary::Bind(lib->OpenAudio, "Mix_OpenAudio"),
                                SharedLibrary::Bind(lib->CloseAudio, "Mix_CloseAudio"),
                                SharedLibrary::Bind(lib->QuerySpec, "Mix_QuerySpec"),
                                SharedLibrary::Bind(lib->AllocateChannels, "Mix_AllocateChannels"),
                                SharedLibrary::Bind(lib->LoadWAV_RW, "Mix_LoadWAV_RW"),
                                SharedLibrary::Bind(lib->FreeChunk, "Mix_FreeChunk"),
                                SharedLibrary::Bind(lib->PlayChannelTimed, "Mix_PlayChannelTimed"),
                                SharedLibrary::Bind(lib->HaltChannel, "Mix_HaltChannel"),
                                SharedLibrary::Bind(lib->Playing, "Mix_Playing"),
                                SharedLibrary::Bind(lib->GetChunk, "Mix_GetChunk"),
                                SharedLibrary::Bind(lib->Volume, "Mix_Volume")},
                               error)) {
        return nullptr;
    }
    return lib;
}

const MixerLibrary* MixerLibrary::Get() {
    // The static is initialised once, even with several threads calling. A failed load is kept as
    // null and not tried again.
    static const MixerLibrary* const loaded =
        SharedLibrary::LoadForTheRun(&Load, SCOUR_MIXER_SONAME, "sounds are silent");
    return loaded;
}

}  // namespace Vantry::Platform
