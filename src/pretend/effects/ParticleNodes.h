#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "util/CRandom.h"

namespace Vantry::Platform {
class Image;
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// The node work that the particle controllers share: checking the template, making the particle nodes
// below the controller, and giving a particle its sprite.
class ParticleNodes {
public:
    // Whether the template can be the first particle of `controller`: it exists, has an image and can be
    // put below the controller. Logs why not, naming `who`.
    static bool CanUseTemplate(Platform::Node& controller, Platform::Node* templ, const std::string& who);
    // Particle `index`: the template itself for 0, a new copy of it for the others; named "particle" + index,
    // below the controller with its local placement kept, not hit by the pointer.
    static Platform::Node& MakeParticleNode(Platform::Node& controller, Platform::Node& templ, int index);
    // Puts a sprite with an index drawn from [min, max) into the image, at its native size times `ratio`
    // when that is above 0. The range is kept inside the list. -1, and the image left as it is, when the list
    // is empty.
    static int SetSprite(Platform::Image& image, std::span<const Platform::Sprite* const> sprites,
                         std::int64_t min, std::int64_t max, float ratio, Generic::CRandom& random);
};

}  // namespace Vantry::Pretend
