#pragma once

#include <vector>

#include "pretend/logic/PtdSelectionBase.h"

namespace Vantry::Pretend {

// A palette whose items are copies of a reference container, each named after its sprite, with the picture
// on the container's first child.
class PtdSelectionWithContainer : public PtdSelectionBase {
public:
    VANTRY_BEHAVIOUR(PtdSelectionWithContainer)

    // The containers in sprite order.
    std::vector<Platform::Node*> Containers() const;

protected:
    Platform::Image* PrepareItem(Platform::Node& item, size_t index, const Platform::Sprite& sprite) override;
};

}  // namespace Vantry::Pretend
