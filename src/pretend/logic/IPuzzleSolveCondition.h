#pragma once

namespace Vantry::Pretend {

// Something a puzzle waits for.
class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

}  // namespace Vantry::Pretend
