/*
 * Names each container after its sprite and shows the picture on its first child. A container with
 * no child yields no image, so the base sets no sprite but still lists it as a pick.
 */
#include "pretend/logic/PtdSelectionWithContainer.h"

#include "platform/Node.h"
#include "platform/Sprite.h"

namespace Vantry::Pretend {

// Builds a new list per call; one kept by the caller does not lose nodes freed later, as Picks()
// does.
std::vector<Platform::Node*> PtdSelectionWithContainer::Containers() const {
    std::vector<Platform::Node*> out;
    for (const auto& pick : Picks()) {
        out.push_back(pick.second);
    }
    return out;
}

Platform::Image* PtdSelectionWithContainer::PrepareItem(Platform::Node& item, size_t /*index*/,
                                                        const Platform::Sprite& sprite) {
    item.SetName(sprite.Name());
    Platform::Node* picture = item.Child(0);
    return picture != nullptr ? picture->GetImage() : nullptr;
}

}  // namespace Vantry::Pretend
