#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "util/ComparisonType.h"
#include "util/StringExt.h"

namespace Vantry::Generic {

// The case-folded hash of an id, kept beside the id so that a comparison ignoring case is mostly refused by
// comparing two numbers. The key remembers the text it was worked out from and is checked against the id on
// every use (a byte compare, far cheaper than folding), so an id changed by code or data after it was first
// compared is never judged by a stale key.
class CaseFoldKey {
public:
    // The key of `id`, worked out again when `id` is not the text the key was made from.
    std::uint64_t Of(const std::string& id) const {
        if (!SameBytes(id, m_source)) {
            Refresh(id);
        }
        return m_hash;
    }

    // Byte equality, inline for the short strings ids mostly are (two overlapping 8-byte words up to 16
    // bytes) instead of a library call.
    static bool SameBytes(const std::string& a, const std::string& b) {
        const size_t n = a.size();
        if (n != b.size()) {
            return false;
        }
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8 && n <= 16) {
            return ((Word(p) ^ Word(q)) | (Word(p + n - 8) ^ Word(q + n - 8))) == 0;
        }
        return n == 0 || std::memcmp(p, q, n) == 0;
    }

    // StringExt::Matches(sent, pattern, type), with the keys of the two strings beside them.
    static bool Matches(const std::string& sent, const CaseFoldKey& sentKey, const std::string& pattern,
                        const CaseFoldKey& patternKey, ComparisonType type) {
        switch (type) {
            case ComparisonType::Match:
                return IsEqual(sent, sentKey, pattern, patternKey);
            case ComparisonType::NotEqual:
                return !IsEqual(sent, sentKey, pattern, patternKey);
            default:
                return StringExt::Matches(sent, pattern, type);
        }
    }

    // StringExt::IsEqual: different keys rule it out; equal keys are confirmed by the real comparison.
    static bool IsEqual(const std::string& lhs, const CaseFoldKey& lhsKey, const std::string& rhs,
                        const CaseFoldKey& rhsKey) {
        if (lhsKey.Of(lhs) != rhsKey.Of(rhs)) {
            return false;
        }
        return SameBytes(lhs, rhs) || StringExt::IsEqual(lhs, rhs);
    }

private:
    static std::uint64_t Word(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    void Refresh(const std::string& id) const;

    mutable std::string m_source;
    mutable std::uint64_t m_hash = StringExt::kEmptyFoldHash;
};

}  // namespace Vantry::Generic
