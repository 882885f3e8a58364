#pragma once

namespace Vantry::Core {

class VantryEngine;

// A global system: made once per run by the engine from its template, lives until the process ends.
class ISystem {
public:
    virtual ~ISystem() = default;
    // First call, made as soon as the system's node exists; must not rely on systems later in the list.
    virtual void InitSystem() = 0;
    // Made once after every system has been initialised; look up other systems here.
    virtual void StartSystem(VantryEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
    // Once per loaded scene, with its build index.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace Vantry::Core
