#pragma once

namespace Vantry::Core {

// A part of the running scene that keeps state in the persisters' records only from time to time (a game
// controller writes its objects into the scene's entry). Asked to write it when the game leaves, just before
// every save file is written.
class ISceneSaver {
public:
    virtual ~ISceneSaver() = default;
    virtual void WriteSceneState() = 0;
};

}  // namespace Vantry::Core
