// The game as it runs in a window (the mixer, the window backend) showing one room for two seconds of
// frames, then "texture bytes: N": the pixel bytes of the sprite textures it holds. bench_start reads its
// peak resident size from the outside. Usage: bench_room_memory DATA_FOLDER [ROOM]
#include <cstdio>
#include <memory>
#include <string>

#include "game/GameBehaviours.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/mixer/MixerAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlBackendOptions.h"
#include "platform/sdl/WindowBackend.h"

using namespace Vantry::Platform;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_room_memory DATA_FOLDER [ROOM]\n");
        return 2;
    }
    const std::string room = argc > 2 ? argv[2] : "Bathroom";
    SdlBackendOptions windowOpts;
    windowOpts.width = 1280;
    windowOpts.height = 800;
    std::string error;
    std::unique_ptr<IBackend> backend = CreateWindowBackend(windowOpts, error);
    auto* window = dynamic_cast<SdlBackend*>(backend.get());
    if (window == nullptr) {
        std::fprintf(stderr, "bench_room_memory: %s\n", error.c_str());
        return 1;
    }
    RuntimeOptions opts;
    opts.assetRoots = {SCOUR_ASSETS_DIR, SCOUR_BUILD_ASSETS_DIR};
    opts.dataFolder = argv[1];
    opts.echoLog = false;
    Runtime runtime(opts, *backend);
    runtime.SetAudio(MixerAudioDevice::OpenOrSilent());
    Ostrel::Cleaning::RegisterAllBehaviours(runtime.Registry());
    if (!runtime.Boot(&error) || !runtime.Scenes().LoadNow(room, &error)) {
        std::fprintf(stderr, "bench_room_memory: %s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < 120; ++i) {
        runtime.Step(1.0f / 60.0f);
    }
    std::printf("texture bytes: %zu\n", window->Renderer().SpriteTextures().TextureBytes());
    return 0;
}
