#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vantry::Platform {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The kind and size of an encoded picture read from its first bytes, without decoding it. None for a
// format that is not known (HTML, text, a truncated header).
std::optional<PictureSize> ReadPictureHeader(std::string_view bytes);

// Decodes downloaded pictures and writes them as PNG files; checks that a stored picture decodes.
class IPictureCodec {
public:
    virtual ~IPictureCodec() = default;
    // Decodes `bytes` and writes them to `file` as a PNG. False, with the reason in `error`, when the bytes
    // do not decode or the file cannot be written; a partly written file is removed.
    virtual bool WritePng(std::string_view bytes, const std::filesystem::path& file, std::string& error) = 0;
    // The size of a picture file that decodes whole; none otherwise.
    virtual std::optional<PictureSize> Decodes(const std::filesystem::path& file) = 0;
};

}  // namespace Vantry::Platform
