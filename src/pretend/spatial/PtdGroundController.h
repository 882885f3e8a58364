#pragma once

#include <vector>

#include "pretend/IComponentController.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class IGameController;
class IGravityable;
class IGroundable;

// Starts a fall when a dragged object with a gravity component is released, and moves every falling
// object each frame until it has landed on a ground or on the bottom of the screen.
class PtdGroundController : public IComponentController {
public:
    explicit PtdGroundController(IGameController& gameController);
    ~PtdGroundController() override;

    // A finger holds the object until its release: a landing meanwhile leaves its busy mark alone.
    void BeginInteraction(PtdObject& obj) override;
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    // Another controller finished with the object first: its fall stops.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override;
    void OnExitGame() override;
    void OnNodeFreed(const Platform::Node& node) override;

    IGameController* GameController() const { return m_controller; }
    const std::vector<IGroundable*>& Groundables() const { return m_groundables; }
    const std::vector<IGravityable*>& Gravityables() const { return m_gravityables; }

private:
    // One step of one falling object.
    void Step(IGravityable& gravityable, float dt);
    bool IsHeld(const PtdObject* obj) const;

    std::vector<IGroundable*> m_groundables;
    std::vector<IGravityable*> m_gravityables;
    // Every gravity component of the scene, released or not, so that none keeps a freed area.
    std::vector<IGravityable*> m_allGravityables;
    // Objects a finger holds, in the order they were picked up.
    std::vector<PtdObject*> m_held;
    IGameController* m_controller;
};

}  // namespace Vantry::Pretend
