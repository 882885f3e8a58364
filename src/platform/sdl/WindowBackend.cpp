/*
 * Hands the options to SdlBackend and passes its result or reason straight back.
 */
#include "platform/sdl/WindowBackend.h"

#include "platform/sdl/SdlBackend.h"

namespace Vantry::Platform {

std::unique_ptr<IBackend> CreateWindowBackend(const SdlBackendOptions& options, std::string& reason) {
    return SdlBackend::Create(options, reason);
}

}  // namespace Vantry::Platform
