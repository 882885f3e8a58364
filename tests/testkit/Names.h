#pragma once

#include <string>
#include <string_view>

namespace Scour::Testing {

// "N7" from "N" and 7. Appended rather than `"N" + std::to_string(7)`, which GCC 12 at -O3 takes for an
// overlapping copy (-Wrestrict) once inlined.
inline std::string Numbered(std::string_view prefix, long long n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

}  // namespace Scour::Testing
