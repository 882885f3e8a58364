// Where every node of a scene is on the screen, as the game itself lays it out: the scene is loaded headless
// at the window's size on a copy of a data folder (so what the child saved counts) and left to settle, then
// each node is printed as "PATH<TAB>CX CY<TAB>PX PY<TAB>W H<TAB>on|off<TAB>SPRITE" in window pixels, y down:
// the centre of its rectangle, its pivot, the size of its box and the picture it shows ("-" for none), after
// a first line "#screen W H scale S". A script
// driving the real window looks places up here instead of guessing them.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "AppOptions.h"
#include "AssetFolders.h"
#include "game/GameBehaviours.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Vector2.h"
#include "platform/headless/HeadlessBackend.h"

namespace fs = std::filesystem;
using namespace Vantry::Platform;
using Ostrel::Cleaning::AppOptions;
using Ostrel::Cleaning::AssetFolders;

namespace {

constexpr const char* kUsage =
    "usage: placeof --scene NAME [--data-dir DIR] [--size WxH] [--settle SECONDS] [--assets DIR]\n"
    "               [--drag X1,Y1,X2,Y2]... [--picture FILE.png] [PATH...]\n"
    "  prints every node of the scene (or of each PATH and below) with its screen centre and pivot;\n"
    "  each --drag is a finger drawn across the settled scene (window pixels), as a script's mouse did;\n"
    "  --picture saves what the scene shows then\n";

struct Options {
    std::string scene;
    fs::path dataDir;
    fs::path assetsDir;
    int width = 1280;
    int height = 800;
    float settle = 3.0f;
    // Finger drags (window pixels) made after the scene has settled, each settled after in turn.
    std::vector<std::pair<Vector2, Vector2>> drags;
    // A picture of what the game shows then, to tell the real window's pixels by.
    std::string picture;
    std::vector<std::string> paths;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--scene" && hasValue) {
            o.scene = argv[++i];
        } else if (a == "--data-dir" && hasValue) {
            o.dataDir = argv[++i];
        } else if (a == "--assets" && hasValue) {
            o.assetsDir = argv[++i];
        } else if (a == "--size" && hasValue) {
            const std::string v = argv[++i];
            if (!AppOptions::ParseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--settle" && hasValue) {
            const std::string v = argv[++i];
            float seconds = 0.0f;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
            // Kept to a minute: enough for any tween to end.
            if (ec != std::errc() || end != v.data() + v.size() || !(seconds >= 0.0f && seconds <= 60.0f)) {
                error = "--settle needs seconds from 0 to 60, not \"" + v + "\"";
                return false;
            }
            o.settle = seconds;
        } else if (a == "--picture" && hasValue) {
            o.picture = argv[++i];
        } else if (a == "--drag" && hasValue) {
            const std::string v = argv[++i];
            int n[4] = {};
            size_t from = 0;
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) {
                const size_t comma = k < 3 ? v.find(',', from) : v.size();
                ok = comma != std::string::npos &&
                     AppOptions::ParseWhole(std::string_view(v).substr(from, comma - from), -100000, 100000,
                                            n[k]);
                from = comma + 1;
            }
            if (!ok) {
                error = "--drag needs X1,Y1,X2,Y2 in window pixels, not \"" + v + "\"";
                return false;
            }
            o.drags.emplace_back(Vector2(static_cast<float>(n[0]), static_cast<float>(n[1])),
                                 Vector2(static_cast<float>(n[2]), static_cast<float>(n[3])));
        } else if (!a.empty() && a[0] != '-') {
            o.paths.push_back(a);
        } else {
            error = "unknown or incomplete option \"" + a + "\"";
            return false;
        }
    }
    if (o.scene.empty()) {
        error = "--scene is needed";
        return false;
    }
    return true;
}

// A folder of our own holding a copy of `from` (when it exists), removed when this run ends.
class ScratchCopy {
public:
    bool Make(const fs::path& from, std::string& error) {
        std::string pattern = (fs::temp_directory_path() / "placeof.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            error = "cannot make a folder in " + fs::temp_directory_path().string();
            return false;
        }
        m_dir = pattern;
        std::error_code ec;
        if (!from.empty() && fs::exists(from, ec)) {
            fs::copy(from, m_dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            if (ec) {
                error = "cannot copy " + from.string() + ": " + ec.message();
                return false;
            }
        }
        return true;
    }
    ~ScratchCopy() {
        std::error_code ec;
        if (!m_dir.empty()) {
            fs::remove_all(m_dir, ec);
        }
    }
    const fs::path& Dir() const { return m_dir; }

private:
    fs::path m_dir;
};

// Printed in window pixels.
void Print(const Node& node, float screenHeight) {
    Vector2 c[4];
    node.Rect().WorldCorners(c);
    Vector2 lo;
    Vector2 hi;
    node.Rect().WorldBounds(lo, hi);
    const Vector2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const Vector2 pivot = node.Rect().WorldPosition();
    const Image* image = node.GetImage();
    const Sprite* sprite = image != nullptr ? image->GetSprite() : nullptr;
    std::printf("%s\t%.0f %.0f\t%.0f %.0f\t%.0f %.0f\t%s\t%s\n", node.Path().c_str(), centre.x,
                screenHeight - centre.y, pivot.x, screenHeight - pivot.y, hi.x - lo.x, hi.y - lo.y,
                node.IsActiveInHierarchy() ? "on" : "off", sprite != nullptr ? sprite->Path().c_str() : "-");
    for (const auto& child : node.Children()) {
        Print(*child, screenHeight);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::fprintf(stderr, "placeof: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const AssetFolders assets =
        AssetFolders::Find(o.assetsDir, {}, SCOUR_SOURCE_ASSETS_DIR, SCOUR_BUILD_ASSETS_DIR);
    if (!assets.Found()) {
        std::fprintf(stderr, "placeof: %s\n", assets.NotFoundMessage().c_str());
        return 1;
    }
    ScratchCopy data;
    if (!data.Make(o.dataDir, error)) {
        std::fprintf(stderr, "placeof: %s\n", error.c_str());
        return 1;
    }
    LogSink quiet(false);
    HeadlessBackend backend({static_cast<float>(o.width), static_cast<float>(o.height)});
    RuntimeOptions opts;
    opts.assetRoots = assets.roots;
    opts.dataFolder = data.Dir();
    opts.echoLog = false;
    opts.noMusic = true;
    Runtime runtime(opts, backend);
    Ostrel::Cleaning::RegisterAllBehaviours(runtime.Registry());
    if (!runtime.Boot(&error)) {
        std::fprintf(stderr, "placeof: %s\n", error.c_str());
        return 1;
    }
    // The same frame time the game's window has at sixty frames a second.
    constexpr float kDt = 1.0f / 60.0f;
    runtime.Step(kDt);
    if (runtime.Scenes().ActiveName() != o.scene && !runtime.Scenes().LoadScene(o.scene)) {
        std::fprintf(stderr, "placeof: scene \"%s\" does not load\n", o.scene.c_str());
        return 1;
    }
    const int settleFrames = static_cast<int>(o.settle / kDt) + 1;
    for (int frame = 0; frame < settleFrames; ++frame) {
        runtime.Step(kDt);
    }
    // Window pixels have y down; the engine's screen has y up from the lower-left corner.
    const auto h = static_cast<float>(o.height);
    auto screen = [h](Vector2 window) { return Vector2(window.x, h - window.y); };
    for (const auto& [from, to] : o.drags) {
        constexpr int kSteps = 12;
        backend.Down(screen(from));
        runtime.Step(kDt);
        for (int step = 1; step <= kSteps; ++step) {
            backend.Move(screen(from + (to - from) * (static_cast<float>(step) / kSteps)));
            runtime.Step(kDt);
        }
        backend.Up(screen(to));
        for (int frame = 0; frame < settleFrames; ++frame) {
            runtime.Step(kDt);
        }
    }
    if (runtime.Scenes().ActiveName() != o.scene) {
        std::fprintf(stderr, "placeof: the game left \"%s\" for \"%s\"\n", o.scene.c_str(),
                     runtime.Scenes().ActiveName().c_str());
        return 1;
    }
    if (!o.picture.empty() &&
        !backend.SaveScreenshot(runtime.GetStage(), runtime.GetResources(), o.picture, &error)) {
        std::fprintf(stderr, "placeof: %s\n", error.c_str());
        return 1;
    }
    // Layout units to window pixels: the scale the screen's canvas is fitted with.
    float scale = 1.0f;
    for (const auto& root : runtime.GetStage().Roots()) {
        if (root->GetScaler() != nullptr) {
            scale = root->Rect().LocalScale().x;
            break;
        }
    }
    std::printf("#screen %d %d scale %.4f\n", o.width, o.height, scale);
    if (o.paths.empty()) {
        for (const auto& root : runtime.GetStage().Roots()) {
            Print(*root, h);
        }
        return 0;
    }
    for (const std::string& path : o.paths) {
        const Node* node = runtime.GetStage().Find(path);
        if (node == nullptr) {
            std::fprintf(stderr, "placeof: no node \"%s\" in %s\n", path.c_str(), o.scene.c_str());
            return 1;
        }
        Print(*node, h);
    }
    return 0;
}
