// The game: picks the backend, boots build index 0 and runs the frame loop until the window closes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "AppOptions.h"
#include "AssetFolders.h"
#include "WindowSettings.h"
#include "game/GameBehaviours.h"
#include "platform/Runtime.h"
#include "platform/audio/DeferredAudioDevice.h"
#include "platform/curl/CurlWebClient.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/mixer/MixerAudioDevice.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/sdl/WindowBackend.h"

using namespace Vantry::Platform;
using Ostrel::Cleaning::AppOptions;
using Ostrel::Cleaning::AssetFolders;
using Ostrel::Cleaning::WindowSettings;

namespace {

// The web, pictures and links of a real run. Nothing is fetched unless a scene sets an address, and libcurl
// is opened only for a fetch.
void AddOutsideServices(Runtime& runtime) {
    std::string error;
    runtime.SetWebClient(CurlWebClient::Create(CurlWebSettings{}, error));
    runtime.SetPictureCodec(std::make_unique<SdlPictureCodec>());
    runtime.Links().SetLauncher(std::make_unique<SpawnLinkLauncher>());
}

std::filesystem::path DataFolder(const AppOptions& app) {
    return app.dataDir.empty() ? Storage::DefaultFolder() : std::filesystem::path(app.dataDir);
}

// A later start copies the pictures of its first frame from here instead of drawing them again.
std::filesystem::path PictureCacheFolder(const AppOptions& app) {
    return DataFolder(app) / "picturecache";
}

// And its text from here, instead of laying it out again.
std::filesystem::path TextCacheFolder(const AppOptions& app) {
    return DataFolder(app) / "textcache";
}

RuntimeOptions MakeRuntimeOptions(const AppOptions& app, const AssetFolders& assets) {
    // Says which copy of the game runs (an installed one, the build's).
    Log::Info("game data in " + assets.roots.front().lexically_normal().string());
    RuntimeOptions opts;
    opts.assetRoots = assets.roots;
    opts.dataFolder = DataFolder(app);
    opts.noMusic = app.noMusic;
    opts.debugLog = app.debugLog;
    // A session that ends (a logout, a shutdown, Ctrl+C) saves the room first.
    opts.stopOnSignals = true;
    return opts;
}

int RunHeadless(const AppOptions& app, const AssetFolders& assets) {
    HeadlessBackend backend({static_cast<float>(app.width), static_cast<float>(app.height)});
    backend.SetPictureCache(PictureCacheFolder(app));
    backend.SetTextCache(TextCacheFolder(app));
    Runtime runtime(MakeRuntimeOptions(app, assets), backend);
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

int RunWindow(const AppOptions& app, const AssetFolders& assets) {
    // The window opens as it was left; the command line overrides that for this run.
    const Storage settingsFolder(DataFolder(app));
    WindowSettings window;
    window.Load(settingsFolder);
    SdlBackendOptions windowOpts;
    windowOpts.fullscreen = app.fullscreen.value_or(window.m_fullscreen);
    windowOpts.width = app.sizeGiven ? app.width : window.m_width;
    windowOpts.height = app.sizeGiven ? app.height : window.m_height;
    windowOpts.pictureCache = PictureCacheFolder(app);
    windowOpts.textCache = TextCacheFolder(app);
    std::string error;
    std::unique_ptr<IBackend> backend = CreateWindowBackend(windowOpts, error);
    if (!backend) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    Runtime runtime(MakeRuntimeOptions(app, assets), *backend);
    auto keepWindow = [&] {
        if (const auto placement = backend->Placement()) {
            window.m_width = placement->width;
            window.m_height = placement->height;
            window.m_fullscreen = placement->fullscreen;
        }
        window.Save(settingsFolder);
    };
    runtime.SubscribeLeaving(keepWindow);
    // Sound opens once the first frame is on the screen; the music asked for at boot starts then.
    DeferredAudioDevice* audio = nullptr;
    if (!app.noSound) {
        auto deferred =
            std::make_unique<DeferredAudioDevice>([] { return MixerAudioDevice::OpenOrSilent(); });
        audio = deferred.get();
        runtime.SetAudio(std::move(deferred));
    }
    AddOutsideServices(runtime);
    Ostrel::Cleaning::RegisterAllBehaviours(runtime.Registry());
    if (!runtime.Boot(&error)) {
        std::fprintf(stderr, "scour: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    bool shown = false;
    while (!runtime.QuitRequested() && !(app.framesGiven && frames >= app.frames)) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(dt);
        // How long the start took can be seen from outside.
        if (!std::exchange(shown, true)) {
            Log::Info("first frame shown");
        }
        // After the last frame asked for there is nothing to wait for.
        if (app.framesGiven && ++frames >= app.frames) {
            break;
        }
        // A run that shows no second frame never opens it.
        if (audio != nullptr && !audio->IsOpen()) {
            audio->Open();
        }
        // Without vertical sync the loop would spin; a child's tablet should not run hot on a still screen.
        const auto frameEnd = last + std::chrono::microseconds(16000);
        if (Clock::now() < frameEnd) {
            std::this_thread::sleep_until(frameEnd);
        }
    }
    keepWindow();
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
        std::printf("%s", AppOptions::Help().c_str());
        return 0;
    }
    if (app.version) {
        std::printf("%s", AppOptions::VersionLine().c_str());
        return 0;
    }
    const std::filesystem::path exeFolder = AssetFolders::ExecutableFolder(argv[0]);
    const AssetFolders assets = AssetFolders::Find(
        app.assetsDir, exeFolder.empty() ? exeFolder : exeFolder / SCOUR_INSTALLED_ASSETS_DIR,
        SCOUR_SOURCE_ASSETS_DIR, SCOUR_BUILD_ASSETS_DIR);
    if (!assets.Found()) {
        std::fprintf(stderr, "scour: %s\n", assets.NotFoundMessage().c_str());
        return 1;
    }
    LogSink log(true, app.debugLog);
    return app.screenshot.empty() ? RunWindow(app, assets) : RunHeadless(app, assets);
}
