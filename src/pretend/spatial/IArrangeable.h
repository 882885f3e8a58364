#pragma once

#include <cstdint>

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Generic {

// A member of a row that can be reordered by dragging.
class IArrangeable {
public:
    virtual ~IArrangeable() = default;

    // The member's place in the row, from 0 at the left.
    virtual std::int32_t ArrangeIndex() const = 0;
    virtual void SetArrangeIndex(std::int32_t index) = 0;
    // Gliding to its place.
    virtual bool IsArranging() const = 0;
    virtual void SetIsArranging(bool arranging) = 0;
    virtual Platform::Node& ArrangeTransform() const = 0;
    // Share of the glide done, from 0 to 1.
    virtual float DeltaArrange() const = 0;
    virtual void SetDeltaArrange(float delta) = 0;
};

}  // namespace Vantry::Generic
