#pragma once

#include <string_view>

namespace Vantry::Generic {

class StringExt {
public:
    // Same length and equal ignoring ASCII letter case; never depends on the locale.
    static bool IsEqual(std::string_view lhs, std::string_view rhs) {
        if (lhs.size() != rhs.size()) {
            return false;
        }
        for (size_t i = 0; i < lhs.size(); ++i) {
            if (Lower(lhs[i]) != Lower(rhs[i])) {
                return false;
            }
        }
        return true;
    }

private:
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace Vantry::Generic
