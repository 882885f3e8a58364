#pragma once

#include <string>

namespace Vantry::Core {
class ISceneStarter;
}
namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class IGameController;
class PtdObject;

// A piece of behaviour of a pretend object, driven by its object and the game controller: set-up,
// initialisation, restore of saved state, game start, then updates and event deliveries.
class IComponent {
public:
    virtual ~IComponent() = default;

    // The component's index in its object's list, as decimal text.
    virtual const std::string& ComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    virtual PtdObject* Owner() const = 0;
    virtual void SetOwner(PtdObject* owner) = 0;

    virtual void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) = 0;
    virtual void OnAwakeGame() = 0;
    virtual void OnStartGame() = 0;
    virtual void Reinit() = 0;
    virtual void OnLoaded() = 0;
    // A node is about to be freed: let go of every pointer kept into it (to the node, what lies below it, or
    // an object or component there) other than scene-data fields, which the stage clears itself.
    virtual void ForgetNode(const Platform::Node& /*node*/) {}
};

}  // namespace Vantry::Pretend
