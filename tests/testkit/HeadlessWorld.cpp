/*
 * Runs the game's runtime without a window, on a data folder that is either made for one test or
 * handed in by the caller. Both constructors end in the same setup, which gathers the options,
 * lets the caller adjust them and then builds the runtime on the headless backend. Afterwards a
 * test installs a scene and moves time on by explicit steps; the input helpers feed the backend
 * and step by themselves.
 */
#include "testkit/HeadlessWorld.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>

#include "platform/Node.h"
#include "platform/SceneLoader.h"

namespace Scour::Testing {

using namespace Vantry::Platform;

namespace {
// The process id keeps test programs that run side by side apart, and the counter does so for
// worlds within one. In process 812 the third call gives "scour-test-812-2". Anything an earlier
// process with the same id left there is removed first.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("scour-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

HeadlessWorld::HeadlessWorld(Vector2 screen, std::vector<std::filesystem::path> extraAssetRoots)
    : HeadlessWorld(screen, std::move(extraAssetRoots), FreshFolder()) {
    // The constructor delegated to marks the folder as kept. This one made the folder itself, so
    // the destructor has to remove it.
    m_ownsDataFolder = true;
}

HeadlessWorld::HeadlessWorld(Vector2 screen, std::vector<std::filesystem::path> extraAssetRoots,
                             std::filesystem::path dataFolder, bool stopOnSignals,
                             const std::function<void(RuntimeOptions&)>& adjust)
    : m_dataFolder(std::move(dataFolder)), m_ownsDataFolder(false), m_backend(screen) {
    RuntimeOptions opts;
    opts.stopOnSignals = stopOnSignals;
    opts.assetRoots = std::move(extraAssetRoots);
    opts.assetRoots.push_back(SCOUR_TEST_DATA_DIR);
    opts.assetRoots.push_back(SCOUR_ASSETS_DIR);
    opts.assetRoots.push_back(SCOUR_BUILD_ASSETS_DIR);
    opts.dataFolder = m_dataFolder;
    opts.echoLog = std::getenv("SCOUR_TEST_ECHO") != nullptr;
    // Called after the options are filled in and before the runtime is built, so it can override
    // each value set above.
    if (adjust) {
        adjust(opts);
    }
    m_runtime = std::make_unique<Runtime>(opts, m_backend);
}

HeadlessWorld::~HeadlessWorld() {
    // The runtime goes before its data folder, so that its shutdown still finds the folder in
    // place.
    m_runtime.reset();
    if (m_ownsDataFolder) {
        std::error_code ec;
        std::filesystem::remove_all(m_dataFolder, ec);
    }
}

bool HeadlessWorld::LoadSceneText(const std::string& text, std::string* error, int buildIndex) {
    SceneLoader loader(m_runtime->Registry(), m_runtime->GetResources());
    std::vector<std::unique_ptr<Node>> roots;
    std::string why;
    // On failure nothing is installed, and the scene that was current stays.
    if (!loader.LoadText(text, "test.json", roots, why)) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }
    m_runtime->Scenes().Install(std::move(roots), "test", buildIndex);
    return true;
}

void HeadlessWorld::SetBuildList(std::vector<std::string> names) {
    m_runtime->Scenes().SetBuildList(BuildList(std::move(names)));
}

bool HeadlessWorld::LoadScene(const std::string& name) {
    return m_runtime->Scenes().LoadNow(name);
}

void HeadlessWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        m_runtime->Step(dt);
    }
}

void HeadlessWorld::Tap(Vector2 pos, int finger) {
    m_backend.Down(pos, finger);
    // The step between down and up puts them in separate frames. With the default step a tap moves
    // the game on by 0.25 seconds.
    Step();
    m_backend.Up(pos, finger);
    Step();
}

bool HeadlessWorld::SavePictureIfAsked(const std::string& fileName, std::string* error) {
    const char* dir = std::getenv("SCOUR_SCREENSHOT_DIR");
    if (dir == nullptr) {
        return true;
    }
    return m_backend.SaveScreenshot(GetStage(), m_runtime->GetResources(), std::string(dir) + "/" + fileName,
                                    error);
}

void HeadlessWorld::Drag(Vector2 from, Vector2 to, int steps, int finger) {
    m_backend.Down(from, finger);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the moves land at 0.25, 0.5, 0.75 and 1.0 of the way, so the last one is at
        // `to` before the release. With down and up that makes six frames.
        m_backend.Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
        Step();
    }
    m_backend.Up(to, finger);
    Step();
}

}  // namespace Scour::Testing
