#pragma once

#include <cstdint>

namespace Vantry::Platform {

// The wall clock, as the few things that need the date read it. Tests set their own.
class IClock {
public:
    virtual ~IClock() = default;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcSeconds() const = 0;
};

class SystemClock : public IClock {
public:
    std::int64_t UtcSeconds() const override;
};

}  // namespace Vantry::Platform
