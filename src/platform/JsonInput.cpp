/*
 * Scans JSON text once before parsing, to limit nesting and to swap numbers beyond a double for a
 * marker object. The scan knows only strings, brackets and numbers; other mistakes are left to the
 * parser. Without such a number nothing is copied, and the caller parses the original text.
 */
#include "platform/JsonInput.h"

#include <cmath>
#include <cstdlib>

namespace Vantry::Platform::JsonInput {

namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Only a number with an exponent or of more than 300 digits can be beyond a double.
bool MayOverflow(std::string_view token) {
    return token.size() > 300 || token.find_first_of("eE") != std::string_view::npos;
}

// Both counts start at 1, and the column counts bytes.
std::string LineOf(std::string_view text, size_t at) {
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

}  // namespace

bool Prepare(std::string_view text, std::optional<std::string>& rewritten, std::string& error) {
    rewritten.reset();
    int depth = 0;
    // Text up to `copied` is already in `rewritten`, once there is one.
    size_t copied = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skips the whole string, so brackets and digits inside it do not count; an escaped
            // quote does not end it.
            for (++i; i < n && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                error = "nested deeper than " + std::to_string(kMaxDepth) + " levels at " + LineOf(text, i);
                return false;
            }
        } else if (c == ']' || c == '}') {
            // A surplus closing bracket leaves the depth at 0; refusing it is the parser's job.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < n && IsNumberChar(text[end])) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            // 12.5 never reaches strtod; 1e999 does, comes out infinite and is replaced, while 1e5
            // stays.
            if (MayOverflow(token) && std::isinf(std::strtod(std::string(token).c_str(), nullptr))) {
                if (!rewritten) {
                    rewritten.emplace();
                }
                // In [1,1e999] the token starts at 3, so the three characters before it are copied
                // and `copied` becomes 8.
                rewritten->append(text.substr(copied, i - copied));
                // The token holds only number characters: it needs no escaping inside a string.
                rewritten->append("{\"\\u0001number too large for a double\": \"");
                rewritten->append(token);
                rewritten->append("\"}");
                copied = end;
            }
            // The loop's own step then lands just after the token.
            i = end - 1;
        }
    }
    if (rewritten) {
        rewritten->append(text.substr(copied));
    }
    return true;
}

}  // namespace Vantry::Platform::JsonInput
