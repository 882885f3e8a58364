#pragma once

#include <memory>
#include <vector>

#include "pretend/IComponentController.h"
#include "pretend/spatial/CollisionTask.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class ICollider;
class IGameController;

// Knows every collider of the scene. Each release opens a collision task for the released object; every
// frame the open tasks are tested until one finds a contact that a trigger accepts.
class PtdCollisionController : public IComponentController {
public:
    // Candidates nearer than this to the released object are tested first.
    static constexpr float kNearDistance = 100.0f;

    explicit PtdCollisionController(IGameController& gameController);
    ~PtdCollisionController() override;

    void BeginInteraction(PtdObject& obj) override;
    // Opens a task for the released object, replacing its older ones.
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    // Another controller finished with the component's object: its open tasks close.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override;
    void OnExitGame() override;
    // Drops every collider, task and area of the node.
    void OnNodeFreed(const Platform::Node& node) override;

    IGameController* GameController() const { return m_gameController; }
    // Every collider of the scene, in registration order.
    const std::vector<ICollider*>& Colliders() const { return m_colliders; }
    // The open tasks, oldest first.
    std::vector<const CollisionTask*> OpenTasks() const;

private:
    void CloseTasksOf(const PtdObject& obj);
    void DropClosedTasks();

    std::vector<ICollider*> m_colliders;
    std::vector<std::unique_ptr<CollisionTask>> m_collisionTasks;
    IGameController* m_gameController;
    // Tasks are only closed while the open ones are being tested; they are dropped afterwards.
    bool m_updating = false;
};

}  // namespace Vantry::Pretend
