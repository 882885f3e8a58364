#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace Scour::Testing {

// A copy of a shipped room with one node added under Canvas/Room, in a folder of its own to put before the
// shipped assets: the room's tests add a listening object this way.
inline std::filesystem::path RoomWithNode(const std::string& sceneName, const std::string& folderTag,
                                          const std::string& nodeJson) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scour-" + folderTag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ifstream in(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes" / (sceneName + ".json"));
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
    for (auto& root : scene["nodes"]) {
        if (root.value("name", "") != "Canvas") {
            continue;
        }
        for (auto& child : root["children"]) {
            if (child.value("name", "") == "Room") {
                child["children"].push_back(nlohmann::ordered_json::parse(nodeJson));
            }
        }
    }
    std::ofstream(dir / "scenes" / (sceneName + ".json")) << scene.dump(1);
    return dir;
}

}  // namespace Scour::Testing
