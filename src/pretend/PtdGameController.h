#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ISceneController.h"
#include "core/ISceneSaver.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IGameController.h"

namespace Vantry::Core {
class GamePersisters;
}

namespace Vantry::Pretend {

class IComponentController;
class PtdObject;
class PtdParticleController;
class PtdPersister;
class PtdSystem;

// The scene controller of a pretend-play scene: builds the scene's objects, drives them through set-up,
// load and start, updates them, routes every event between them, saves the scene and leaves it.
class PtdGameController : public Platform::Behaviour,
                          public Core::ISceneController,
                          public Core::ISceneSaver,
                          public IGameController {
public:
    VANTRY_BEHAVIOUR(PtdGameController)

    // Deeper nested deliveries than this are a runaway loop of events answering events.
    static constexpr int kMaxDeliveryDepth = 64;

    PtdGameController();
    ~PtdGameController() override;

    void Fields(Platform::FieldVisitor& v) override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    Platform::Node* MainRoot() const override { return m_objectRoot; }
    void RetainComponent(IComponent& comp) override;
    void OnComponentProcessed(IComponentController* processor, IComponent& comp) override;
    void BeginComponentInteraction(PtdObject& obj) override;
    void ProcessComponentInteraction(PtdObject& obj) override;
    void BroadcastEvent(PtdObject* senderOwner, const BaseSenderEv& ev) override;
    void ToScene(const std::string& sceneId) override;
    PtdObject* GetObjectById(std::string_view id) const override;
    void SaveAfterDelivery(Core::GamePersisters& persisters) override;

    // Writes every saveable object's record into the scene's saved state, then every save file.
    void Save();
    // The first half of a save: every saveable object's record into the scene's saved state.
    void WriteSceneState() override;

    // Registered objects in registration order.
    const std::vector<PtdObject*>& Objects() const { return m_objectOrder; }
    const std::vector<PtdObject*>& SaveableObjects() const { return m_saveableObjects; }
    const std::vector<std::unique_ptr<IComponentController>>& Controllers() const { return m_controllers; }
    int DeliveryDepth() const { return m_deliveryDepth; }

    std::string m_screenId;
    Platform::Node* m_mainScreen = nullptr;
    Platform::Node* m_objectRoot = nullptr;
    Platform::Node* m_layerGroup = nullptr;
    // Scene-wide particle controllers handed to every object.
    std::vector<PtdParticleController*> m_gameParticles;

protected:
    const std::vector<IDataProvider<>*>& DataProviders() const override { return m_dataProviders; }
    std::vector<IComponentController*> ComponentControllers() const override;

private:
    void CreateControllers();
    void CollectObjects();
    void Deliver(PtdObject* senderOwner, const BaseSenderEv& ev);
    // Drops every pointer it keeps to the node's objects and components.
    void OnNodeFreed(const Platform::Node& node);

    std::unordered_map<std::string, PtdObject*> m_objects;
    std::vector<PtdObject*> m_objectOrder;
    std::vector<PtdObject*> m_saveableObjects;
    std::vector<std::unique_ptr<IComponentController>> m_controllers;
    std::vector<IDataProvider<>*> m_dataProviders;
    PtdSystem* m_ptdSystem = nullptr;
    Core::GamePersisters* m_persisters = nullptr;
    PtdPersister* m_persister = nullptr;
    int m_deliveryDepth = 0;
    // Set when a delivery went past the depth cap; every broadcast is dropped until the outermost delivery
    // has finished, so a loop of several answering components cannot multiply.
    bool m_overflowing = false;
    // Set once every saveable object holds its record: a scene save before that would write the scene as the
    // file placed it over what the file holds.
    bool m_loaded = false;
    // A save asked for during a delivery, made when the outermost delivery has ended.
    Core::GamePersisters* m_saveAfterDelivery = nullptr;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
