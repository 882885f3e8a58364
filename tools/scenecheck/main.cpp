// Loads every scene and prefab of the game with every behaviour type registered, and fails on the first
// file that does not load, so a broken room never reaches a child.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "platform/BehaviourRegistry.h"
#include "platform/BuildList.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"

namespace fs = std::filesystem;
using namespace Vantry::Platform;

namespace {

// Looks only at the folder itself, not below it. A folder that cannot be opened gives an empty
// list instead of an exception, because of the error code.
std::vector<fs::path> JsonFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".json") {
            out.push_back(e.path());
        }
    }
    // Directory order is unspecified; sorting makes the first failure the same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scenecheck ASSET_DIR [MORE_ASSET_DIRS...]\n");
        return 2;
    }
    LogSink quiet(false);
    std::vector<fs::path> roots(argv + 1, argv + argc);
    BehaviourRegistry registry;
    Ostrel::Cleaning::RegisterAllBehaviours(registry);
    // Resources get every folder given, but the build list, scenes and prefabs to check come from
    // the first one only.
    Resources resources(roots);

    BuildList list;
    std::string error;
    const fs::path buildFile = roots[0] / "scenes" / "build.json";
    if (!BuildList::Load(buildFile, list, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The loop further down sees only files that exist, so a listed scene with no file has to be
    // caught here.
    for (const auto& name : list.Names()) {
        if (!fs::exists(roots[0] / "scenes" / (name + ".json"))) {
            std::fprintf(stderr, "%s: scene \"%s\" has no file scenes/%s.json\n", buildFile.c_str(),
                         name.c_str(), name.c_str());
            return 1;
        }
    }
    int checked = 0;
    for (const char* folder : {"prefabs", "scenes"}) {
        for (const auto& file : JsonFiles(roots[0] / folder)) {
            // It lies among the scenes but holds the list of their names, not nodes.
            if (file.filename() == "build.json") {
                continue;
            }
            // Loader and nodes are new for each file and destroyed before the next, so no nodes
            // pile up; the registry and resources are shared.
            SceneLoader loader(registry, resources);
            std::vector<std::unique_ptr<Node>> nodes;
            if (!loader.LoadFile(file, nodes, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            ++checked;
        }
    }
    std::printf("scenecheck: %d scene and prefab files load\n", checked);
    return 0;
}
