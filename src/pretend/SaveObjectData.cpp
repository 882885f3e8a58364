/*
 * Keeps key/value pairs in a plain list searched from the front, so order matters and a key may
 * occur more than once. InsertPair, RemovePair and the plain TryGet calls work on the first pair
 * with a key, while SetStrings and GetStrings treat repeated keys as a list of values. The TryGet
 * calls look up through Find or FindWithValue, and TryGetInt passes the text it finds to ParseInt.
 */
#include "pretend/SaveObjectData.h"

#include <limits>

#include "pretend/StringExt.h"

namespace Vantry::Pretend {

namespace {
// The range from tab to carriage return also takes in line feed, vertical tab and form feed;
// unlike std::isspace, the test ignores the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

// The result points into kv, so it must not be kept across a call that adds or removes pairs.
const KVData* SaveObjectData::Find(std::string_view key) const {
    for (const KVData& p : kv) {
        if (StringExt::IsEqual(p.k, key)) {
            return &p;
        }
    }
    return nullptr;
}

const KVData* SaveObjectData::FindWithValue(std::string_view key, std::string_view value) const {
    for (const KVData& p : kv) {
        if (StringExt::IsEqual(p.k, key) && StringExt::IsEqual(p.v, value)) {
            return &p;
        }
    }
    return nullptr;
}

void SaveObjectData::InsertPair(KVData pair) {
    for (KVData& p : kv) {
        if (StringExt::IsEqual(p.k, pair.k)) {
            // Only the value changes: the pair keeps its place and the stored key its upper and
            // lower case, and later pairs with the same key stay as they are.
            p.v = std::move(pair.v);
            return;
        }
    }
    kv.push_back(std::move(pair));
}

void SaveObjectData::RemovePair(std::string_view key) {
    for (auto it = kv.begin(); it != kv.end(); ++it) {
        if (StringExt::IsEqual(it->k, key)) {
            // The erase invalidates the iterator, so the loop has to end here.
            kv.erase(it);
            return;
        }
    }
}

void SaveObjectData::SetStrings(std::string_view key, const std::vector<std::string>& values) {
    // Old pairs go first, so an empty list of values just deletes the key. From a=1, b=2, a=3,
    // setting a to 7 and 8 gives b=2, a=7, a=8.
    std::erase_if(kv, [&](const KVData& pair) { return StringExt::IsEqual(pair.k, key); });
    for (const std::string& value : values) {
        kv.emplace_back(std::string(key), value);
    }
}

bool SaveObjectData::RemovePairWithValue(std::string_view key, std::string_view value) {
    for (auto it = kv.begin(); it != kv.end(); ++it) {
        if (StringExt::IsEqual(it->k, key) && StringExt::IsEqual(it->v, value)) {
            kv.erase(it);
            return true;
        }
    }
    return false;
}

void SaveObjectData::AddPairWithValue(std::string_view key, std::string_view value) {
    if (FindWithValue(key, value) == nullptr) {
        kv.emplace_back(std::string(key), std::string(value));
    }
}

bool SaveObjectData::TryGetPair(std::string_view key, KVData& pair) const {
    if (const KVData* p = Find(key)) {
        pair = *p;
        return true;
    }
    return false;
}

bool SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value, KVData& pair) const {
    if (const KVData* p = FindWithValue(key, value)) {
        pair = *p;
        return true;
    }
    return false;
}

bool SaveObjectData::TryGetString(std::string_view key, std::string& text) const {
    if (const KVData* p = Find(key)) {
        text = p->v;
        return true;
    }
    text.clear();
    return false;
}

bool SaveObjectData::TryGetInt(std::string_view key, int& number) const {
    const KVData* p = Find(key);
    if (p == nullptr) {
        number = -1;
        return false;
    }
    if (!ParseInt(p->v, number)) {
        number = 0;
        return false;
    }
    return true;
}

std::vector<std::string> SaveObjectData::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    for (const KVData& p : kv) {
        if (StringExt::IsEqual(p.k, key)) {
            out.push_back(p.v);
        }
    }
    return out;
}

// Writes number only on success, which is why TryGetInt sets its own 0 after a failure.
bool SaveObjectData::ParseInt(std::string_view text, int& number) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && IsBlank(text[i])) {
        ++i;
    }
    while (end > i && IsBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, blanks alone and a sign without digits all end here.
    if (i == end) {
        return false;
    }
    // Accumulated as a negative number so that the most negative int fits.
    long long value = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        // For "-42" the value goes 0, -4, -42.
        value = value * 10 - (c - '0');
        // Checked after each digit, so a very long run of digits is refused long before the long
        // long could overflow.
        if (value < static_cast<long long>(std::numeric_limits<int>::min())) {
            return false;
        }
    }
    if (!negative) {
        value = -value;
        // "2147483648" fails here, one above the largest int, while "-2147483648" skips this
        // branch and is accepted.
        if (value > std::numeric_limits<int>::max()) {
            return false;
        }
    }
    number = static_cast<int>(value);
    return true;
}

}  // namespace Vantry::Pretend
