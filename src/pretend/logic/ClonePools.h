#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Vantry::Platform {
class Image;
class Node;
class Resources;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

class PtdComponentBase;

// Sprites of resource folders by name.
using SpriteTable = std::map<std::string, const Platform::Sprite*>;

// Helpers shared by the components that show copies of one reference picture.
class ClonePools {
public:
    // Every sprite of the folders, folder by folder in listing order; a name met again keeps the first sprite
    // and is logged.
    static SpriteTable LoadSpriteTable(const PtdComponentBase& owner, std::span<const std::string> folders);
    // None when the name is not in the table.
    static const Platform::Sprite* Find(const SpriteTable& table, const std::string& name);

    // More copies than a room could ever show; a larger pool size in a scene is held to it.
    static constexpr int kMaxCopies = 1000;

    // `count` hidden copies pushed onto `freeStack`: the reference itself first, then copies named after it
    // with 1, 2 … made children of `container` (copy count - 1 ends on top and is used first). At most
    // `kMaxCopies`, logged when the scene asks for more; beside the reference when there is no container or
    // it lies inside the reference.
    static void BuildPool(Platform::Node* reference, Platform::Node* container, int count,
                          std::vector<Platform::Node*>& freeStack);

    // Sizes a copy from its sprite's native size: times `ratio` when above 0, then the larger side set to
    // `maxSize` unless the ratio already made it smaller. Nothing changes when neither is above 0 or the
    // image has no sprite to size from.
    static void SizeCopy(Platform::Image& image, float ratio, float maxSize);
    // Native size, shrunk so that the larger side is at most `maxSize`; nothing without a sprite.
    static void FitNative(Platform::Image& image, float maxSize);

    // Drops a freed node from a list of copies.
    static void Forget(std::vector<Platform::Node*>& nodes, const Platform::Node& node);
};

}  // namespace Vantry::Pretend
