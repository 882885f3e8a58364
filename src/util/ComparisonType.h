#pragma once

#include <cstdint>

namespace Vantry::Generic {

// How a sent string is compared with a pattern. Stored by number; a number outside these values loads but
// never matches.
enum class ComparisonType : std::int32_t {
    Match = 0,
    Contain = 1,
    StartsWith = 2,
    EndsWith = 3,
    NotEqual = 4
};

}  // namespace Vantry::Generic
