#pragma once

#include <filesystem>
#include <string>

namespace Vantry::Platform {

struct SdlBackendOptions {
    std::string title = "Scour";
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
    bool vsync = true;
    // Where rasterised pictures are kept between runs; empty keeps none.
    std::filesystem::path pictureCache;
    // Where rendered text is kept between runs, in the same form; empty keeps none.
    std::filesystem::path textCache;
};

}  // namespace Vantry::Platform
