#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantry::Platform {

class BehaviourRegistry;
class Node;
class Sprite;

// Finds game resources by path below the asset folders and keeps what it loaded for the whole run.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);
    ~Resources();

    const std::vector<std::filesystem::path>& Roots() const { return m_roots; }
    // Whether a path names something inside the asset folders: relative, with no "..", no drive letter and
    // no backslash. Paths built from event ids are outside input.
    static bool IsInsideAssets(const std::string& relative);
    // The first existing file for a path relative to an asset folder; empty when there is none or when the
    // path could leave the asset folders (logged once per path).
    std::filesystem::path Find(const std::string& relative) const;

    // A sprite by path without extension ("sprites/title/sun" finds sun.svg or sun.png); none when missing.
    const Sprite* GetSprite(const std::string& path);
    // Every sprite of a folder, sorted by name; the folder is listed once per run.
    const std::vector<const Sprite*>& GetSprites(const std::string& folder);

    // A prefab template by name ("Engine" is prefabs/Engine.json): loaded once, kept outside every tree, and
    // never started. None, with the error in `error`, when it does not load.
    Node* GetPrefab(const std::string& name, const BehaviourRegistry& registry, std::string& error);

private:
    // Logs a path that could leave the asset folders, once.
    void Reject(const std::string& relative) const;

    std::vector<std::filesystem::path> m_roots;
    std::map<std::string, std::unique_ptr<Sprite>> m_sprites;
    std::map<std::string, std::vector<const Sprite*>> m_folders;
    mutable std::set<std::string> m_rejected;
    std::map<std::string, std::unique_ptr<Node>> m_prefabs;
    std::vector<std::string> m_loadingPrefabs;
};

}  // namespace Vantry::Platform
