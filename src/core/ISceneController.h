#pragma once

namespace Vantry::Core {

class ISceneStarter;

// One concern of a scene, driven by the scene's starter.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    // Set-up that other controllers may rely on in their start call.
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    // Made after every controller of the scene has been initialised.
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Vantry::Core
