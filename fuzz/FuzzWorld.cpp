#include "FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

#include "game/GameBehaviours.h"

namespace Scour::Fuzzing {

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

GameWorld::GameWorld() {
    Ostrel::Cleaning::RegisterAllBehaviours(Rt().Registry());
}

}  // namespace Scour::Fuzzing
