#pragma once

#include <cstdint>

namespace Vantry::Pretend {

// The relation between the receiving object and the object whose component sent an event. Stored by number;
// a number outside these values loads but never matches a delivered event.
enum class EventScope : std::int32_t {
    // From a component of the receiving object itself.
    Internal = 0,
    // From an object that is neither the receiver, its parent, its child nor another child of its parent.
    Global = 1,
    // From the receiver's parent, one of its children, or another child of its parent.
    Sibling = 2,
};

}  // namespace Vantry::Pretend
