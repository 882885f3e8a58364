#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"

namespace Scour::Testing {

// A headless runtime with a fresh data folder, for one test. Asset folders: the test's own data, then the
// game's assets.
class HeadlessWorld {
public:
    explicit HeadlessWorld(Vantry::Platform::Vector2 screen = {1280, 800},
                           std::vector<std::filesystem::path> extraAssetRoots = {});
    // A run in `dataFolder`, which is kept (a later run can read what this one saved); with
    // `stopOnSignals` SIGTERM and SIGINT stop the run as they stop the game. `adjust` changes the runtime's
    // options as the command line would.
    HeadlessWorld(Vantry::Platform::Vector2 screen, std::vector<std::filesystem::path> extraAssetRoots,
                  std::filesystem::path dataFolder, bool stopOnSignals = false,
                  const std::function<void(Vantry::Platform::RuntimeOptions&)>& adjust = nullptr);
    ~HeadlessWorld();

    Vantry::Platform::Runtime& Rt() { return *m_runtime; }
    Vantry::Platform::HeadlessBackend& Backend() { return m_backend; }
    Vantry::Platform::Stage& GetStage() { return m_runtime->GetStage(); }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    // Loads scene text as the current scene, woken, announced and started like a scene load. False with the
    // error in `error` when it does not load.
    bool LoadSceneText(const std::string& text, std::string* error = nullptr, int buildIndex = 0);
    // Uses these names as the build list; scene files are then found as scenes/NAME.json in the asset
    // folders.
    void SetBuildList(std::vector<std::string> names);
    // Loads a scene of the build list now; false (error logged) when it does not load.
    bool LoadScene(const std::string& name);
    // Steps `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0.125f);
    // A tap: down and up at one place, one frame each.
    void Tap(Vantry::Platform::Vector2 pos, int finger = 0);
    // Down at `from`, `steps` moves to `to` (a frame each), up at `to`.
    void Drag(Vantry::Platform::Vector2 from, Vantry::Platform::Vector2 to, int steps = 4, int finger = 0);
    // Writes what the screen shows now as `fileName` in the folder SCOUR_SCREENSHOT_DIR names; nothing
    // when it names none. False with the reason in `error` when the picture cannot be written.
    bool SavePictureIfAsked(const std::string& fileName, std::string* error = nullptr);

private:
    std::filesystem::path m_dataFolder;
    bool m_ownsDataFolder = true;
    Vantry::Platform::HeadlessBackend m_backend;
    std::unique_ptr<Vantry::Platform::Runtime> m_runtime;
};

}  // namespace Scour::Testing
