#pragma once

#include "platform/PictureCodec.h"

namespace Vantry::Platform {

// Pictures decoded and written as PNG by SDL2_image.
class SdlPictureCodec : public IPictureCodec {
public:
    bool WritePng(std::string_view bytes, const std::filesystem::path& file, std::string& error) override;
    std::optional<PictureSize> Decodes(const std::filesystem::path& file) override;
};

}  // namespace Vantry::Platform
