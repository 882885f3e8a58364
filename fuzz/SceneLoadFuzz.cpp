// A scene file is read into nodes and thrown away.
#include <memory>
#include <vector>

#include "FuzzWorld.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loading does not touch the stage, so one world serves every input.
    static Scour::Fuzzing::GameWorld world;
    Vantry::Platform::SceneLoader loader(world.Rt().Registry(), world.Rt().GetResources());
    std::vector<std::unique_ptr<Vantry::Platform::Node>> roots;
    std::string error;
    if (!loader.LoadText(Scour::Fuzzing::AsText(data, size), "fuzz.json", roots, error) && error.empty()) {
        Scour::Fuzzing::Fail("a scene that does not load gives no reason");
    }
    return 0;
}
