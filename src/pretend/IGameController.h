#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GamePersisters.h"
#include "pretend/IComponentController.h"
#include "pretend/IDataProvider.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class IComponent;
class PtdObject;
class SaveObjectData;

// What components reach of the game controller that drives their scene.
class IGameController {
public:
    virtual ~IGameController() = default;

    // The node a dragged object may be moved below.
    virtual Platform::Node* MainRoot() const = 0;
    virtual void RetainComponent(IComponent& comp) = 0;
    // Every component controller but `processor` hears that `comp` is done with.
    virtual void OnComponentProcessed(IComponentController* processor, IComponent& comp) = 0;
    virtual void BeginComponentInteraction(PtdObject& obj) = 0;
    virtual void ProcessComponentInteraction(PtdObject& obj) = 0;
    // Delivers `ev` to every object of the scene at once, with the scope seen from `senderOwner`.
    virtual void BroadcastEvent(PtdObject* senderOwner, const BaseSenderEv& ev) = 0;
    virtual void ToScene(const std::string& sceneId) = 0;
    // Exact, case-sensitive id; none when no object has it.
    virtual PtdObject* GetObjectById(std::string_view id) const = 0;
    // Writes the running scene's state and then every file, once the event delivery under way is over (at
    // once outside one): a save that one reaction asks for then keeps the other reactions to that event.
    virtual void SaveAfterDelivery(Core::GamePersisters& persisters) { persisters.SaveRunning(); }

    // The first answer of the providers of T, in registration order; none when every one declines.
    template <class T>
    std::optional<T> GetProviderData(const SaveObjectData& componentData) const {
        for (IDataProvider<>* p : DataProviders()) {
            if (auto* typed = dynamic_cast<IDataProvider<T>*>(p)) {
                if (std::optional<T> answer = typed->ProvideData(componentData)) {
                    return answer;
                }
            }
        }
        return std::nullopt;
    }

    // The first component controller of type T; none when the scene has none.
    template <class T>
    T* GetController() const {
        for (IComponentController* c : ComponentControllers()) {
            if (auto* typed = dynamic_cast<T*>(c)) {
                return typed;
            }
        }
        return nullptr;
    }

protected:
    virtual const std::vector<IDataProvider<>*>& DataProviders() const = 0;
    virtual std::vector<IComponentController*> ComponentControllers() const { return {}; }
};

}  // namespace Vantry::Pretend
