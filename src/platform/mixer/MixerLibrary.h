#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace Vantry::Platform {

// The functions of SDL2_mixer the game uses, looked up when sound is first opened.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // The library the game was built against, opened on the first call and kept for the run; none (said
    // once in the log) when it is missing or lacks a function.
    static const MixerLibrary* Get();
    // The library of that soname; none, with the reason in `error`, when it does not serve.
    static std::unique_ptr<MixerLibrary> Load(const std::string& soname, std::string& error);

    std::unique_ptr<SharedLibrary> library;
};

}  // namespace Vantry::Platform
