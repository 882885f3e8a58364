/*
 * Item 0 keeps the reference's name and copies add their index, as in "color", "color1", "color2";
 * the picture is the item's own image.
 */
#include "pretend/logic/PtdSelection.h"

#include "platform/Node.h"

namespace Vantry::Pretend {

Platform::Image* PtdSelection::PrepareItem(Platform::Node& item, size_t index,
                                           const Platform::Sprite& /*sprite*/) {
    if (index > 0 && m_reference != nullptr) {
        item.SetName(m_reference->Name() + std::to_string(index));
    }
    return item.GetImage();
}

}  // namespace Vantry::Pretend
