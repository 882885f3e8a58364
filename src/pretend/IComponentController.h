#pragma once

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class IComponent;
class PtdObject;

// One cross-object concern of a scene (collision, ground, destruction, layering, drawing), owned by the game
// controller. It picks the components it serves and shares out the follow-up work of a released object.
class IComponentController {
public:
    virtual ~IComponentController() = default;
    virtual void BeginInteraction(PtdObject& obj) = 0;
    virtual void ProcessInteraction(PtdObject& obj) = 0;
    virtual void RetainComponent(IComponent& comp) = 0;
    // Another controller finished its work for `comp`'s owner first.
    virtual void OnProcessedComponent(IComponent& comp) = 0;
    virtual void UpdateController(float dt) = 0;
    virtual void OnStartGame() = 0;
    virtual void OnExitGame() = 0;
    // The node is about to be freed (its subtree follows it, node by node): let go of everything of it.
    virtual void OnNodeFreed(const Platform::Node& /*node*/) {}
};

}  // namespace Vantry::Pretend
