#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "util/StringExt.h"

namespace Vantry::Generic {
namespace {

struct EqualCase {
    const char* lhs;
    const char* rhs;
    bool equal;
};

const EqualCase kEqualCases[] = {
    {"", "", true},
    {"ev_done", "ev_done", true},
    {"EV_Done", "ev_dONE", true},
    {"ev_done", "ev_don", false},
    {"ev_done", "ev_done ", false},
    {"ev_done", "ev_dona", false},
    // Turkish letters fold only to themselves: the result is the same in every locale.
    {"I", "i", true},
    {"\xC4\xB0", "i", false},  // capital dotted I
    {"\xC4\xB1", "I", false},  // dotless i
    {"\xC4\xB0", "\xC4\xB0", true},
    {"\xC3\x84pfel", "\xC3\xA4PFEL", true},                          // Äpfel
    {"\xCE\xA3\xCE\x91", "\xCF\x83\xCE\xB1", true},                  // Greek ΣΑ / σα
    {"\xCF\x82", "\xCE\xA3", true},                                  // final sigma
    {"\xD0\x9C\xD0\xB8\xD1\x80", "\xD0\xBC\xD0\x98\xD0\xA0", true},  // Мир / мИР
    {"\xD0\x81", "\xD1\x91", true},                                  // Ё / ё
    // The sharp s does not become "ss": lengths differ.
    {"\xC3\x9F", "ss", false},
    {"\xE1\xBA\x9E", "\xC3\x9F", true},  // capital sharp s / sharp s
    {"\xE2\x84\xAA", "k", true},         // Kelvin sign
    // Invalid UTF-8 bytes compare exactly and never fold.
    {"a\xFF", "A\xFF", true},
    {"a\xFF", "a\xFE", false},
    {"\xC3", "\xC3\x84", false},
};

TEST(StringExtTest, IsEqualFoldsCaseTheSameEverywhere) {
    // Whatever locale the user has, including Turkish, the answers stay the same.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "tr_TR.UTF-8", "tr_TR", "de_DE.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const EqualCase& c : kEqualCases) {
            EXPECT_EQ(StringExt::IsEqual(c.lhs, c.rhs), c.equal)
                << c.lhs << " vs " << c.rhs << " in " << locale;
            EXPECT_EQ(StringExt::IsEqual(c.rhs, c.lhs), c.equal)
                << c.rhs << " vs " << c.lhs << " in " << locale;
        }
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST(StringExtTest, TheAsciiShortcutAnswersAsTheDecodedComparison) {
    // Every pair of a mix of ASCII, non-ASCII and broken pieces, both ways round: the shortcut must give the
    // decoded answer, including where a non-ASCII letter folds to an ASCII one (Kelvin sign and "k").
    const char* pieces[] = {"",    "a",        "A",        "k",        "K",    "\xE2\x84\xAA",
                            "ev_", "EV_",      "\xC3\x84", "\xC3\xA4", "\xFF", "\xC3",
                            "ss",  "\xC3\x9F", " ",        "_",        "@",    "`",
                            "[",   "{",        "z",        "Z"};
    std::vector<std::string> words;
    for (const char* a : pieces) {
        for (const char* b : pieces) {
            words.push_back(std::string(a) + b);
        }
    }
    for (const EqualCase& c : kEqualCases) {
        words.emplace_back(c.lhs);
        words.emplace_back(c.rhs);
    }
    int equal = 0;
    for (const std::string& lhs : words) {
        for (const std::string& rhs : words) {
            const bool decoded = StringExt::IsEqualDecoded(lhs, rhs);
            ASSERT_EQ(StringExt::IsEqual(lhs, rhs), decoded) << lhs << " vs " << rhs;
            equal += decoded ? 1 : 0;
        }
    }
    // Not trivially all different: case folding and identical words give many matches.
    EXPECT_GT(equal, static_cast<int>(words.size()) * 2);
}

}  // namespace
}  // namespace Vantry::Generic
