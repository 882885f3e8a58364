#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/IDataSerializer.h"
#include "pretend/KVData.h"

namespace Vantry::Pretend {

// The saved key/value list of one object (or of a record store), pairs in insertion order. Keys and values
// compare as `StringExt::IsEqual` does: same length, case ignored.
class SaveObjectData {
public:
    SaveObjectData() = default;
    explicit SaveObjectData(std::string objectId) : id(std::move(objectId)) {}

    size_t Count() const { return kv.size(); }
    void Clear() { kv.clear(); }

    // Appends, even when the key is already there.
    void AddPair(KVData pair) { kv.push_back(std::move(pair)); }
    // The first pair with this key takes the new value; without one, the pair is appended.
    void InsertPair(KVData pair);
    // Removes the first pair with the key, if any.
    void RemovePair(std::string_view key);
    bool RemovePairWithValue(std::string_view key, std::string_view value);
    // Every pair with the key gives way to one pair per value, in order, at the end of the list.
    void SetStrings(std::string_view key, const std::vector<std::string>& values);
    // Appends a pair unless one with this key and value exists.
    void AddPairWithValue(std::string_view key, std::string_view value);

    bool TryGetPair(std::string_view key, KVData& pair) const;
    bool TryGetPairWithValue(std::string_view key, std::string_view value, KVData& pair) const;
    // The value of the first pair with the key; false and "" without one.
    bool TryGetString(std::string_view key, std::string& text) const;
    // Without the key: false and -1. With it: true only when the value is a decimal 32-bit integer, blanks
    // around it and one leading sign allowed; otherwise false and 0.
    bool TryGetInt(std::string_view key, int& number) const;
    // The values of every pair with the key, in list order.
    std::vector<std::string> GetStrings(std::string_view key) const;

    // Parses text as `TryGetInt` reads a value.
    static bool ParseInt(std::string_view text, int& number);

    void Keys(Core::SaveVisitor& v) {
        v.Key("id", id);
        v.Key("kv", kv);
    }

    std::string id;
    std::vector<KVData> kv;

private:
    const KVData* Find(std::string_view key) const;
    const KVData* FindWithValue(std::string_view key, std::string_view value) const;
};

}  // namespace Vantry::Pretend
