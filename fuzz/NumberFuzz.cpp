// The hexadecimal colour and the whole-number parser of saved key-value records.
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "FuzzWorld.h"
#include "platform/Log.h"
#include "pretend/SaveObjectData.h"
#include "util/ColorExt.h"

namespace {

using Scour::Fuzzing::Fail;

bool IsHex(const std::string& s) {
    for (const char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// What the number parser must agree with: blanks around, one sign, decimal digits, within int.
std::optional<int> Reference(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every bad colour is logged; a sink per input keeps the lines from piling up or reaching stderr.
    Vantry::Platform::LogSink quiet(false);
    const std::string text = Scour::Fuzzing::AsText(data, size);
    const Vantry::Platform::Color c = Vantry::Generic::ColorExt::HexToColor(text);
    for (const float channel : {c.r, c.g, c.b, c.a}) {
        if (!(channel >= 0.0f && channel <= 1.0f)) {
            Fail("a colour channel outside 0..1");
        }
    }
    if (text.size() == 8 && IsHex(text)) {
        std::string upper = text;
        for (char& ch : upper) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        if (Vantry::Generic::ColorExt::ColorToHex(c) != upper) {
            Fail("the colour " + text + " does not come back as itself");
        }
    }
    int number = 0;
    const bool parsed = Vantry::Pretend::SaveObjectData::ParseInt(text, number);
    const std::optional<int> expected = Reference(text);
    if (parsed != expected.has_value() || (parsed && number != *expected)) {
        Fail("the number parser and the reference disagree on '" + text + "'");
    }
    return 0;
}
