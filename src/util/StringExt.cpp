#include "util/StringExt.h"

#include <cstddef>

namespace Vantry::Generic {

namespace {

// Bytes that are not valid UTF-8 decode to values above every code point, one per byte, so they compare
// exactly and are never folded.
constexpr char32_t kInvalidBase = 0x110000;

char32_t Decode(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    }
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return kInvalidBase + b0;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalidBase + b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalidBase + b0;
    }
    i += static_cast<size_t>(len);
    return cp;
}

int Utf16Units(char32_t cp) {
    return cp >= 0x10000 && cp <= 0x10FFFF ? 2 : 1;
}

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Upper-case letters of ranges where upper and lower case alternate, upper first (even) or second (odd).
bool PairUpper(char32_t c, char32_t lo, char32_t hi) {
    return In(c, lo, hi) && ((c - lo) % 2 == 0);
}

}  // namespace

char32_t StringExt::FoldCase(char32_t c) {
    if (c < 0x80) {
        return In(c, 'A', 'Z') ? c + 0x20 : c;
    }
    if (c == 0xB5) {
        return 0x3BC;  // micro sign folds to Greek mu
    }
    if (In(c, 0xC0, 0xDE) && c != 0xD7) {
        return c + 0x20;
    }
    if (c < 0x100) {
        return c;
    }
    // Latin Extended-A. U+0130 (capital dotted I) and U+0131 (dotless i) have no simple fold: they match
    // only themselves, on every machine.
    if (PairUpper(c, 0x100, 0x12F) || PairUpper(c, 0x132, 0x137) || PairUpper(c, 0x139, 0x148) ||
        PairUpper(c, 0x14A, 0x177) || PairUpper(c, 0x179, 0x17E)) {
        return c + 1;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (c == 0x17F) {
        return 's';
    }
    // Latin Extended-B, the regular runs.
    if (PairUpper(c, 0x1CD, 0x1DC) || PairUpper(c, 0x1DE, 0x1EF) || PairUpper(c, 0x1F8, 0x21F) ||
        PairUpper(c, 0x222, 0x233)) {
        return c + 1;
    }
    // Greek.
    if (c == 0x386) {
        return 0x3AC;
    }
    if (In(c, 0x388, 0x38A)) {
        return c + 0x25;
    }
    if (c == 0x38C) {
        return 0x3CC;
    }
    if (In(c, 0x38E, 0x38F)) {
        return c + 0x3F;
    }
    if (In(c, 0x391, 0x3A1) || In(c, 0x3A3, 0x3AB)) {
        return c + 0x20;
    }
    if (c == 0x3C2) {
        return 0x3C3;  // final sigma
    }
    if (PairUpper(c, 0x3D8, 0x3EF)) {
        return c + 1;
    }
    // Cyrillic.
    if (In(c, 0x400, 0x40F)) {
        return c + 0x50;
    }
    if (In(c, 0x410, 0x42F)) {
        return c + 0x20;
    }
    if (PairUpper(c, 0x460, 0x481) || PairUpper(c, 0x48A, 0x4BF) || PairUpper(c, 0x4D0, 0x52F)) {
        return c + 1;
    }
    if (c == 0x4C0) {
        return 0x4CF;
    }
    if (In(c, 0x4C1, 0x4CE) && (c - 0x4C1) % 2 == 0) {
        return c + 1;
    }
    // Armenian.
    if (In(c, 0x531, 0x556)) {
        return c + 0x30;
    }
    // Latin Extended Additional (Vietnamese and others).
    if (PairUpper(c, 0x1E00, 0x1E95) || PairUpper(c, 0x1EA0, 0x1EFF)) {
        return c + 1;
    }
    if (c == 0x1E9E) {
        return 0xDF;  // capital sharp s
    }
    // Letter-like symbols, Roman numerals, circled letters.
    if (c == 0x2126) {
        return 0x3C9;
    }
    if (c == 0x212A) {
        return 'k';
    }
    if (c == 0x212B) {
        return 0xE5;
    }
    if (In(c, 0x2160, 0x216F)) {
        return c + 0x10;
    }
    if (In(c, 0x24B6, 0x24CF)) {
        return c + 0x1A;
    }
    // Full-width Latin.
    if (In(c, 0xFF21, 0xFF3A)) {
        return c + 0x20;
    }
    // Deseret.
    if (In(c, 0x10400, 0x10427)) {
        return c + 0x28;
    }
    return c;
}

bool StringExt::IsEqual(std::string_view lhs, std::string_view rhs) {
    if (lhs.size() == rhs.size()) {
        // Ids are mostly plain ASCII, and often identical. While both bytes are ASCII the decoded comparison
        // sees the same characters at the same places, so a mismatch there is its answer too.
        for (size_t k = 0; k < lhs.size(); ++k) {
            const auto a = static_cast<unsigned char>(lhs[k]);
            const auto b = static_cast<unsigned char>(rhs[k]);
            if (a == b && a < 0x80) {
                continue;
            }
            if ((a | b) >= 0x80) {
                return IsEqualDecoded(lhs, rhs);
            }
            const unsigned char la = a >= 'A' && a <= 'Z' ? a + 0x20 : a;
            const unsigned char lb = b >= 'A' && b <= 'Z' ? b + 0x20 : b;
            if (la != lb) {
                return false;
            }
        }
        return true;
    }
    return IsEqualDecoded(lhs, rhs);
}

std::uint64_t StringExt::FoldHash(std::string_view s) {
    // FNV-1a over the folded code points. Bytes that are not UTF-8 decode to values of their own above
    // every code point, as in the comparison, so they hash apart from any letter.
    std::uint64_t h = kEmptyFoldHash;
    size_t i = 0;
    while (i < s.size()) {
        const char32_t c = FoldCase(Decode(s, i));
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (c >> shift) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    }
    return h;
}

bool StringExt::IsEqualDecoded(std::string_view lhs, std::string_view rhs) {
    size_t i = 0;
    size_t j = 0;
    int unitsL = 0;
    int unitsR = 0;
    bool same = true;
    while (i < lhs.size() && j < rhs.size()) {
        const char32_t a = Decode(lhs, i);
        const char32_t b = Decode(rhs, j);
        unitsL += Utf16Units(a);
        unitsR += Utf16Units(b);
        if (a != b && FoldCase(a) != FoldCase(b)) {
            same = false;
            break;
        }
    }
    if (!same || i < lhs.size() || j < rhs.size()) {
        return false;
    }
    return unitsL == unitsR;
}

}  // namespace Vantry::Generic
