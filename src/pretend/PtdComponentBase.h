#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "pretend/IComponent.h"

namespace Vantry::Pretend {

// The common base of component behaviours: the id and owner its object gives it, and empty lifecycle calls.
class PtdComponentBase : public Platform::Behaviour, public virtual IComponent {
public:
    const std::string& ComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    PtdObject* Owner() const override { return m_owner; }
    void SetOwner(PtdObject* owner) override { m_owner = owner; }

    void InitComponent(Core::ISceneStarter& /*sceneStarter*/, IGameController& /*gameController*/) override {}
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}

protected:
    // The mark of the listeners this component adds to its object's gesture handler: its object drops them
    // when the component's node is freed before the object's.
    const void* ListenerOwner() const { return static_cast<const Platform::Behaviour*>(this); }

private:
    std::string m_componentId;
    PtdObject* m_owner = nullptr;
};

}  // namespace Vantry::Pretend
