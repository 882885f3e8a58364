#pragma once

#include <memory>
#include <string>

#include "platform/IBackend.h"
#include "platform/sdl/SdlBackendOptions.h"

namespace Vantry::Platform {

// The window backend for code that must not see SDL's headers: none, with a one-line reason, when there is
// no display.
std::unique_ptr<IBackend> CreateWindowBackend(const SdlBackendOptions& options, std::string& reason);

}  // namespace Vantry::Platform
