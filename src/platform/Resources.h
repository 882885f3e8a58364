#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
    // The first existing file for a path relative to an asset folder; empty when there is none.
    std::filesystem::path Find(const std::string& relative) const;

    // A sprite by path without extension ("sprites/title/sun" finds sun.svg or sun.png); none when missing.
    const Sprite* GetSprite(const std::string& path);
    // Every sprite of a folder, sorted by name.
    std::vector<const Sprite*> GetSprites(const std::string& folder);

    // A prefab template by name ("Engine" is prefabs/Engine.json): loaded once, kept outside every tree, and
    // never started. None, with the error in `error`, when it does not load.
    Node* GetPrefab(const std::string& name, const BehaviourRegistry& registry, std::string& error);

private:
    std::vector<std::filesystem::path> m_roots;
    std::map<std::string, std::unique_ptr<Sprite>> m_sprites;
    std::map<std::string, std::unique_ptr<Node>> m_prefabs;
    std::vector<std::string> m_loadingPrefabs;
};

}  // namespace Vantry::Platform
