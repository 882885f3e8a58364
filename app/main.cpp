// The game: picks the backend, boots build index 0 and runs the frame loop until the window closes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "AppOptions.h"
#include "game/GameBehaviours.h"
#include "platform/Runtime.h"
#include "platform/curl/CurlWebClient.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/mixer/MixerAudioDevice.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/sdl/WindowBackend.h"

using namespace Vantry::Platform;
using Ostrel::Cleaning::AppOptions;

namespace {

// The web, pictures and links of a real run. Nothing is fetched unless a scene sets an address.
void AddOutsideServices(Runtime& runtime) {
    std::string error;
    if (auto web = CurlWebClient::Create(CurlWebSettings{}, error)) {
        runtime.SetWebClient(std::move(web));
    } else {
        std::fprintf(stderr, "scour: %s; no downloads in this run\n", error.c_str());
    }
    runtime.SetPictureCodec(std::make_unique<SdlPictureCodec>());
    runtime.Links().SetLauncher(std::make_unique<SpawnLinkLauncher>());
}

RuntimeOptions MakeRuntimeOptions(const AppOptions& app) {
    RuntimeOptions opts;
    if (!app.assetsDir.empty()) {
        opts.assetRoots.push_back(app.assetsDir);
    } else {
        opts.assetRoots.push_back(SCOUR_SOURCE_ASSETS_DIR);
    }
    // Sounds made at build time live beside the build.
    opts.assetRoots.push_back(SCOUR_BUILD_ASSETS_DIR);
    if (!app.dataDir.empty()) {
        opts.dataFolder = app.dataDir;
    }
    // A session that ends (a logout, a shutdown, Ctrl+C) saves the room first.
    opts.stopOnSignals = true;
    return opts;
}

int RunHeadless(const AppOptions& app) {
    HeadlessBackend backend({static_cast<float>(app.width), static_cast<float>(app.height)});
    Runtime runtime(MakeRuntimeOptions(app), backend);
    Ostrel::Cleaning::RegisterAllBehaviours(runtime.Registry());
    std::string error;
    if (!runtime.Boot(&error)) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < app.frames; ++i) {
        if (i == 1 && app.tap) {
            backend.Down({app.tapX, app.tapY});
        }
        if (i == 2 && app.tap) {
            backend.Up({app.tapX, app.tapY});
        }
        runtime.Step(1.0f / 60.0f);
    }
    if (!backend.SaveScreenshot(runtime.GetStage(), runtime.GetResources(), app.screenshot, &error)) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunWindow(const AppOptions& app) {
    SdlBackendOptions windowOpts;
    windowOpts.fullscreen = app.fullscreen;
    windowOpts.width = app.width;
    windowOpts.height = app.height;
    std::string error;
    std::unique_ptr<IBackend> backend = CreateWindowBackend(windowOpts, error);
    if (!backend) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    Runtime runtime(MakeRuntimeOptions(app), *backend);
    runtime.SetAudio(MixerAudioDevice::OpenOrSilent());
    AddOutsideServices(runtime);
    Ostrel::Cleaning::RegisterAllBehaviours(runtime.Registry());
    if (!runtime.Boot(&error)) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (!runtime.QuitRequested() && !(app.framesGiven && frames++ >= app.frames)) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(dt);
        // Without vertical sync the loop would spin; a child's tablet should not run hot on a still screen.
        const auto frameEnd = last + std::chrono::microseconds(16000);
        if (Clock::now() < frameEnd) {
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions app;
    std::string error;
    if (!AppOptions::Parse(argc, argv, app, error)) {
        std::fprintf(stderr, "scour: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (app.help) {
        std::printf("%s", AppOptions::Usage());
        return 0;
    }
    return app.screenshot.empty() ? RunWindow(app) : RunHeadless(app);
}
