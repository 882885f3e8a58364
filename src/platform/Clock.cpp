/*
 * Reads the system clock and cuts its time since the epoch to whole seconds.
 */
#include "platform/Clock.h"

#include <chrono>

namespace Vantry::Platform {

std::int64_t SystemClock::UtcSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace Vantry::Platform
