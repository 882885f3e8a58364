#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/CaseFoldKey.h"
#include "util/StringExt.h"

namespace Vantry::Generic {
namespace {

// Words that are equal, unequal, equal only with case ignored, or equal only after folding a non-ASCII
// letter (Kelvin sign and "k", capital and small sharp s), broken UTF-8 among them.
std::vector<std::string> Words() {
    const char* pieces[] = {"",        "a",        "A",        "k",        "K",    "\xE2\x84\xAA", "ev_",
                            "EV_",     "\xC3\x84", "\xC3\xA4", "\xFF",     "\xC3", "ss",           "\xC3\x9F",
                            "_",       "z",        "Z",        "\xC4\xB0", "i",    "\xE1\xBA\x9E", "\xCF\x82",
                            "\xCE\xA3"};
    std::vector<std::string> words;
    for (const char* a : pieces) {
        for (const char* b : pieces) {
            words.push_back(std::string(a) + b);
        }
    }
    words.emplace_back("ev_bench_event");
    words.emplace_back("EV_BENCH_EVENT");
    words.emplace_back("ev_bench_wakes");
    return words;
}

const ComparisonType kTypes[] = {ComparisonType::Match,      ComparisonType::Contain,
                                 ComparisonType::StartsWith, ComparisonType::EndsWith,
                                 ComparisonType::NotEqual,   static_cast<ComparisonType>(5)};

TEST(CaseFoldKeyTest, EqualWordsHashAlikeAndUnequalOnesApart) {
    const std::vector<std::string> words = Words();
    int equal = 0;
    for (const std::string& lhs : words) {
        for (const std::string& rhs : words) {
            const bool same = StringExt::IsEqual(lhs, rhs);
            // A different hash must never refuse a pair the comparison accepts; among these few hundred
            // words no unequal pair may share one either, or the hash would rule nothing out.
            ASSERT_EQ(StringExt::FoldHash(lhs) == StringExt::FoldHash(rhs), same) << lhs << " vs " << rhs;
            equal += same ? 1 : 0;
        }
    }
    EXPECT_GT(equal, static_cast<int>(words.size()) * 2);
    EXPECT_EQ(StringExt::FoldHash(""), StringExt::kEmptyFoldHash);
}

TEST(CaseFoldKeyTest, MatchesAnswersAsTheStringComparisonWithKeptAndChangingKeys) {
    const std::vector<std::string> words = Words();
    // One key per word, made once and used again for every pair.
    std::vector<CaseFoldKey> kept(words.size());
    // And one key per side that sees a different string at nearly every call.
    CaseFoldKey movingLhs;
    CaseFoldKey movingRhs;
    for (ComparisonType type : kTypes) {
        for (size_t i = 0; i < words.size(); ++i) {
            for (size_t j = 0; j < words.size(); ++j) {
                const bool expected = StringExt::Matches(words[i], words[j], type);
                ASSERT_EQ(CaseFoldKey::Matches(words[i], kept[i], words[j], kept[j], type), expected)
                    << words[i] << " vs " << words[j] << " type " << static_cast<int>(type);
                ASSERT_EQ(CaseFoldKey::Matches(words[i], movingLhs, words[j], movingRhs, type), expected)
                    << words[i] << " vs " << words[j] << " type " << static_cast<int>(type);
            }
        }
    }
}

TEST(CaseFoldKeyTest, AStringChangedInPlaceIsNotJudgedByItsOldKey) {
    std::string sent = "ev_spen";
    std::string pattern = "EV_OPEN";
    const CaseFoldKey sentKey;
    const CaseFoldKey patternKey;
    EXPECT_FALSE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    // Same length, same buffer: only one byte of one side changed, and now they are equal.
    pattern[3] = 'S';
    EXPECT_TRUE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    sent[3] = 'o';
    EXPECT_FALSE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    sent[3] = 's';
    pattern += "ed";
    EXPECT_FALSE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    sent += "ED";
    EXPECT_TRUE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    sent = "\xE2\x84\xAA";  // Kelvin sign: three bytes, equal to the one-byte "k"
    pattern = "K";
    EXPECT_TRUE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    sent.clear();
    EXPECT_FALSE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    pattern.clear();
    EXPECT_TRUE(CaseFoldKey::IsEqual(sent, sentKey, pattern, patternKey));
    // A copied key follows its own string, not the one it was copied beside.
    const CaseFoldKey copy = patternKey;
    EXPECT_TRUE(CaseFoldKey::IsEqual(std::string("ev_close"), copy, std::string("EV_Close"), patternKey));
    EXPECT_EQ(patternKey.Of("EV_Close"), copy.Of("ev_close"));
}

}  // namespace
}  // namespace Vantry::Generic
