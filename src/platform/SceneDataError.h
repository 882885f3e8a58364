#pragma once

#include <stdexcept>
#include <string>

namespace Vantry::Platform {

// Thrown inside the scene loader only; the loader turns it into a failed load with this message.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vantry::Platform
