/*
 * Checks a particle template, makes particle nodes from it and gives them sprites. CanUseTemplate
 * has to pass first, because MakeParticleNode uses the node's image without checking it again.
 * Nothing is kept between calls: the nodes, the sprite list and the random source all come from
 * the caller.
 */
#include "pretend/effects/ParticleNodes.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/NodeCloner.h"
#include "platform/Sprite.h"

namespace Vantry::Pretend {

using Platform::Log;
using Platform::Node;

bool ParticleNodes::CanUseTemplate(Node& controller, Node* templ, const std::string& who) {
    if (templ == nullptr) {
        Log::Info(who + " on " + controller.Name() + " has no particle template: it makes no particles");
        return false;
    }
    if (templ->GetImage() == nullptr) {
        Log::Info(who + " on " + controller.Name() + ": particle template " + templ->Name() +
                  " has no image: it makes no particles");
        return false;
    }
    // Moving a node below its own descendant would close a loop in the tree.
    if (templ == &controller || templ->IsAncestorOf(&controller)) {
        Log::Info(who + " on " + controller.Name() + ": particle template " + templ->Name() +
                  " holds the controller itself: it makes no particles");
        return false;
    }
    return true;
}

Node& ParticleNodes::MakeParticleNode(Node& controller, Node& templ, int index) {
    Node* node = &templ;
    if (index == 0) {
        if (templ.Parent() != &controller) {
            templ.SetParent(&controller, false);
        }
    } else {
        node = controller.AddChild(Platform::NodeCloner::Clone(templ));
    }
    node->SetName("particle" + std::to_string(index));
    node->GetImage()->SetHitTarget(false);
    return *node;
}

int ParticleNodes::SetSprite(Platform::Image& image, std::span<const Platform::Sprite* const> sprites,
                             std::int64_t min, std::int64_t max, float ratio, Generic::CRandom& random) {
    if (sprites.empty()) {
        return -1;
    }
    const auto count = static_cast<std::int64_t>(sprites.size());
    // The lower bound is settled first because the upper one is clamped against it. With 5
    // sprites, [3, 9) becomes [3, 5) and draws 3 or 4, while [7, 9) becomes [4, 5) and draws 4.
    const auto lo = static_cast<int>(std::clamp<std::int64_t>(min, 0, count - 1));
    const auto hi = static_cast<int>(std::clamp<std::int64_t>(max, lo, count));
    const int index = random.Next(lo, hi);
    image.SetSprite(sprites[static_cast<size_t>(index)]);
    // Going back to the native size first keeps the ratio from building up over repeated calls.
    image.SetNativeSize();
    if (ratio > 0.0f) {
        Platform::LayoutRect& rect = image.GetNode().Rect();
        rect.SetSize(rect.Size() * ratio);
    }
    return index;
}

}  // namespace Vantry::Pretend
