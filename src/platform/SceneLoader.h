#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantry::Platform {

class BehaviourRegistry;
class Node;
class Resources;

// Turns a scene or prefab file into detached root nodes with every reference resolved. A file with an
// unknown type, an unknown field, a wrong value type or a dangling reference does not load; the error names
// the file, the node path and the field.
class SceneLoader {
public:
    // Nodes nested deeper than this make a damaged file (building, waking and freeing go down the tree one
    // call per level).
    static constexpr int kMaxNodeDepth = 100;

    SceneLoader(const BehaviourRegistry& registry, Resources& resources);

    bool LoadFile(const std::filesystem::path& file, std::vector<std::unique_ptr<Node>>& roots,
                  std::string& error);
    // `displayName` stands for the file in error messages.
    bool LoadText(std::string_view text, const std::string& displayName,
                  std::vector<std::unique_ptr<Node>>& roots, std::string& error);

private:
    const BehaviourRegistry& m_registry;
    Resources& m_resources;
};

}  // namespace Vantry::Platform
