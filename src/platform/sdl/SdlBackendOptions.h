#pragma once

#include <string>

namespace Vantry::Platform {

struct SdlBackendOptions {
    std::string title = "Scour";
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
    bool vsync = true;
};

}  // namespace Vantry::Platform
