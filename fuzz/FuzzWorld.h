#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "testkit/HeadlessWorld.h"

namespace Scour::Fuzzing {

// The bytes libFuzzer hands over, as text.
inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A finding the sanitizers cannot see (a check on the game's own promises): says what and stops.
[[noreturn]] void Fail(const std::string& what);

// A headless game world with every game behaviour registered and a fresh data folder.
class GameWorld : public Testing::HeadlessWorld {
public:
    GameWorld();
};

}  // namespace Scour::Fuzzing
