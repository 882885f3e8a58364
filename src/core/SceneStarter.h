#pragma once

#include <vector>

#include "core/ISceneStarter.h"
#include "platform/Behaviour.h"
#include "platform/FreeListener.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Core {

// Runs the scene's controllers: initialises all, then starts all, then updates all once per frame.
class SceneStarter : public Platform::Behaviour, public ISceneStarter {
public:
    VANTRY_BEHAVIOUR(SceneStarter)

    VantryEngine* Engine() const override { return m_engine; }

    void Fields(Platform::FieldVisitor& v) override;
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

protected:
    const std::vector<ISceneController*>& Controllers() const override { return m_controllers; }

private:
    std::vector<Platform::Node*> m_sceneControllerObjs;
    std::vector<ISceneController*> m_controllers;
    VantryEngine* m_engine = nullptr;
    // A controller whose node is freed is not run again.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Core
