/*
 * Holds a key and its value as text, so that numbers and strings are saved alike.
 */
#pragma once

#include <string>

#include "core/IDataSerializer.h"

namespace Vantry::Pretend {

// One saved key/value pair; numbers are kept as decimal text.
struct KVData {
    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}
    // The number 42 is kept as "42".
    KVData(std::string key, int value) : k(std::move(key)), v(std::to_string(value)) {}

    // Replaces the value held before; nothing is appended.
    void Add(std::string value) { v = std::move(value); }
    void Add(int value) { v = std::to_string(value); }

    void Keys(Core::SaveVisitor& visitor) {
        visitor.Key("k", k);
        visitor.Key("v", v);
    }

    std::string k;
    std::string v;
};

}  // namespace Vantry::Pretend
