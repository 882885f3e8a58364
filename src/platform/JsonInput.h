#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Vantry::Platform::JsonInput {

// Objects and arrays nested deeper than this make a damaged file: such text never reaches the parser, whose
// work (and whose values' destruction) grows with the depth.
inline constexpr int kMaxDepth = 256;

// Checks text read from a file or the network before it is parsed: false, with the reason and the line in
// `error`, when it nests deeper than kMaxDepth. A number too large for a double (which the parser refuses
// with an exception) is replaced by a marker value, `rewritten` then holding the text to parse, so that the
// reader decides what it means: a scene names the field, a save file counts it as missing.
bool Prepare(std::string_view text, std::optional<std::string>& rewritten, std::string& error);

// The key of the one-key object that stands for a number too large for a double.
inline constexpr const char* kTooLargeKey = "\x01number too large for a double";

// Parses text from a file or the network into `out` (nlohmann::json or ordered_json). False, with the
// reason in `error`, for text that is not JSON or is nested too deep; no exception leaves it.
template <class J>
bool Parse(std::string_view text, J& out, std::string& error) {
    std::optional<std::string> rewritten;
    if (!Prepare(text, rewritten, error)) {
        return false;
    }
    try {
        out = J::parse(rewritten ? std::string_view(*rewritten) : text);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

// Whether a parsed value stands for a number too large for a double.
template <class J>
bool IsTooLarge(const J& value) {
    return value.is_object() && value.size() == 1 && value.contains(kTooLargeKey);
}

// The number's text as it was in the file.
template <class J>
std::string TooLargeText(const J& value) {
    const auto it = value.find(kTooLargeKey);
    return it != value.end() && it->is_string() ? it->template get<std::string>() : std::string();
}

}  // namespace Vantry::Platform::JsonInput
