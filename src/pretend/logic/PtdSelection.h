#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pretend/logic/PtdSelectionBase.h"

namespace Vantry::Pretend {

// A palette whose items are copies of a reference image, named after it with their number.
class PtdSelection : public PtdSelectionBase {
public:
    VANTRY_BEHAVIOUR(PtdSelection)

    // Sprite name and item, in sprite order.
    const std::vector<std::pair<std::string, Platform::Node*>>& Items() const { return Picks(); }

protected:
    Platform::Image* PrepareItem(Platform::Node& item, size_t index, const Platform::Sprite& sprite) override;
};

}  // namespace Vantry::Pretend
