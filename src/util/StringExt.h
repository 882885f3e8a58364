#pragma once

#include <cstdint>
#include <string_view>

#include "util/ComparisonType.h"

namespace Vantry::Generic {

// String comparisons of event ids, sender ids, save keys and tween ids.
class StringExt {
public:
    // Same length in UTF-16 units and equal with letter case ignored. Case is folded by fixed rules, the same
    // on every machine whatever the user's locale (so a Turkish locale does not change which "I" matches).
    static bool IsEqual(std::string_view lhs, std::string_view rhs);
    // The same answer as IsEqual, always decoding UTF-8 (IsEqual takes a shortcut for identical or plain
    // ASCII strings).
    static bool IsEqualDecoded(std::string_view lhs, std::string_view rhs);
    // `lhs` is the sent string, `rhs` the pattern. Match and NotEqual ignore case; Contain, StartsWith and
    // EndsWith are byte-exact. Any other comparison value gives false. Inline: every event is tested
    // against every pattern of every component in the scene.
    static bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
        switch (type) {
            case ComparisonType::Match:
                return IsEqual(lhs, rhs);
            case ComparisonType::Contain:
                return lhs.find(rhs) != std::string_view::npos;
            case ComparisonType::StartsWith:
                return lhs.starts_with(rhs);
            case ComparisonType::EndsWith:
                return lhs.ends_with(rhs);
            case ComparisonType::NotEqual:
                return !IsEqual(lhs, rhs);
        }
        return false;
    }
    // A hash of the string with its case folded as IsEqual folds it: strings that IsEqual calls equal have
    // the same hash, so a different hash rules a match out without comparing the strings.
    static std::uint64_t FoldHash(std::string_view s);
    static constexpr std::uint64_t kEmptyFoldHash = 0xcbf29ce484222325ULL;
    // The folded form of one code point (simple case folding of Latin, Greek, Cyrillic, Armenian and a few
    // letter-like symbols); other code points are their own fold.
    static char32_t FoldCase(char32_t c);
};

}  // namespace Vantry::Generic
