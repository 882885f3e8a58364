/*
 * Runs one pretend-play scene: it gathers the objects below the main screen, starts and updates
 * them, passes events between them and saves their state. InitSceneController finds the persister
 * that StartSceneController then loads from, so it has to run first for saved state to come back.
 * Components reach the controller through RetainComponent, which offers them to each component
 * controller. Objects are held as plain pointers in several lists, and OnNodeFreed keeps those
 * lists free of dead entries.
 */
#include "pretend/PtdGameController.h"

#include <utility>

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "pretend/IComponent.h"
#include "pretend/IComponentController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdSystem.h"
#include "pretend/effects/PtdDrawingController.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/logic/PtdDestructionController.h"
#include "pretend/spatial/PtdCollisionController.h"
#include "pretend/spatial/PtdGroundController.h"
#include "pretend/spatial/PtdLayerController.h"

namespace Vantry::Pretend {

using Platform::Log;

PtdGameController::PtdGameController() = default;
PtdGameController::~PtdGameController() = default;

void PtdGameController::Fields(Platform::FieldVisitor& v) {
    v.Field("m_screenId", m_screenId);
    v.Field("m_mainScreen", m_mainScreen);
    v.Field("m_objectRoot", m_objectRoot);
    v.Field("m_layerGroup", m_layerGroup);
    v.Field("m_gameParticles", m_gameParticles);
}

void PtdGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Core::VantryEngine* engine = sceneStarter.Engine();
    // Without a persister the scene still plays: objects start from empty records, and Save
    // returns without writing.
    if (engine == nullptr) {
        Log::Error("ptd game controller found no engine: the scene is not saved");
        return;
    }
    m_ptdSystem = engine->GetSystem<PtdSystem>();
    m_persisters = engine->GetSystem<Core::GamePersisters>();
    m_persister = m_persisters != nullptr ? m_persisters->GetPersister<PtdPersister>() : nullptr;
    if (m_persister == nullptr) {
        Log::Error("ptd game controller found no ptd persister: the scene is not saved");
        return;
    }
    m_persister->SetSceneData(m_screenId);
}

void PtdGameController::CreateControllers() {
    // The order built here is the order of each later pass over the controllers, from retaining
    // components to updating and leaving the scene.
    m_controllers.clear();
    m_controllers.push_back(std::make_unique<PtdCollisionController>(*this));
    m_controllers.push_back(std::make_unique<PtdGroundController>(*this));
    m_controllers.push_back(std::make_unique<PtdDestructionController>(*this));
    m_controllers.push_back(std::make_unique<PtdLayerController>(m_layerGroup));
    m_controllers.push_back(std::make_unique<PtdDrawingController>());
}

// Builds a new list of borrowed pointers on each call; m_controllers keeps ownership, so the
// result must not outlive it.
std::vector<IComponentController*> PtdGameController::ComponentControllers() const {
    std::vector<IComponentController*> out;
    out.reserve(m_controllers.size());
    for (const auto& controller : m_controllers) {
        out.push_back(controller.get());
    }
    return out;
}

void PtdGameController::CollectObjects() {
    if (m_mainScreen == nullptr) {
        Log::Error("ptd game controller has no main screen: the scene has no objects");
        return;
    }
    for (PtdObject* obj : m_mainScreen->GetBehavioursInSubtree<PtdObject>(true)) {
        obj->Setup();
        obj->SetParticles(m_gameParticles);
        obj->OnAwakeGame();
        // The first object found keeps the id. A later one with the same id enters none of the
        // lists, so this controller does not initialise, update or save it.
        if (m_objects.count(obj->ObjectId()) != 0) {
            Log::Error("ptd object with game object name = " + obj->GetNode().Name() + " already exists");
            continue;
        }
        m_objects.emplace(obj->ObjectId(), obj);
        m_objectOrder.push_back(obj);
        // Asked once here to pick the candidates, and again for each of them when the state is
        // written.
        if (obj->IsSaveable()) {
            m_saveableObjects.push_back(obj);
        }
    }
}

void PtdGameController::OnNodeFreed(const Platform::Node& node) {
    // Covers the controller's own node and any node above it, since freeing either takes the
    // controller away too.
    if (&node == &GetNode() || node.IsAncestorOf(&GetNode())) {
        // The controller goes with it: nothing it keeps is used again.
        m_objects.clear();
        m_objectOrder.clear();
        m_saveableObjects.clear();
        m_dataProviders.clear();
        m_freed.Stop();
        return;
    }
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Platform::Behaviour* b = node.BehaviourAt(i);
        if (auto* provider = dynamic_cast<IDataProvider<>*>(b)) {
            std::erase(m_dataProviders, provider);
        }
        // For a behaviour of another type the cast gives null, so no particle controller is taken
        // out.
        std::erase(m_gameParticles, dynamic_cast<PtdParticleController*>(b));
        auto* obj = dynamic_cast<PtdObject*>(b);
        if (obj == nullptr) {
            continue;
        }
        // The id alone is not enough: a freed duplicate shares its id with the object that is
        // registered, whose entry must stay.
        auto it = m_objects.find(obj->ObjectId());
        if (it != m_objects.end() && it->second == obj) {
            m_objects.erase(it);
        }
        std::erase(m_objectOrder, obj);
        std::erase(m_saveableObjects, obj);
    }
    // Components and tweens of one object may be played or kept by another.
    for (PtdObject* obj : m_objectOrder) {
        obj->ForgetNode(node);
    }
    for (auto& controller : m_controllers) {
        controller->OnNodeFreed(node);
    }
}

void PtdGameController::StartSceneController(Core::ISceneStarter& sceneStarter) {
    // Listening starts before any object is collected, so a node freed during start-up already
    // leaves the lists.
    if (GetNode().GetStage() != nullptr) {
        m_freed.Listen(*GetNode().GetStage(), [this](const Platform::Node& n) { OnNodeFreed(n); });
    }
    // Controllers must exist before objects are initialised, because RetainComponent hands
    // components to whichever controllers are there.
    CreateControllers();
    CollectObjects();
    // Every listed object is initialised before the first is loaded, and all are loaded before the
    // first is started. The index is checked against the current size at each step, because a node
    // freed meanwhile shrinks the list and would invalidate an iterator.
    for (size_t i = 0; i < m_objectOrder.size(); ++i) {
        m_objectOrder[i]->InitObject(sceneStarter, *this);
    }
    for (PtdObject* obj : m_saveableObjects) {
        std::shared_ptr<SaveObjectData> data =
            m_persister != nullptr ? m_persister->GetObjectData(obj->ObjectId()) : nullptr;
        // An object with no saved record gets an empty one under its id, so OnLoad is never given
        // null.
        if (!data) {
            data = std::make_shared<SaveObjectData>(obj->ObjectId());
        }
        obj->OnLoad(std::move(data));
    }
    // Set before the objects start, so that a save asked for during OnStartGame is written; before
    // this point WriteSceneState does nothing.
    m_loaded = true;
    for (size_t i = 0; i < m_objectOrder.size(); ++i) {
        m_objectOrder[i]->OnStartGame();
    }
    for (auto& controller : m_controllers) {
        controller->OnStartGame();
    }
}

void PtdGameController::UpdateSceneController(float dt) {
    // Controllers go first, so objects update on top of what the controllers did this frame.
    for (auto& controller : m_controllers) {
        controller->UpdateController(dt);
    }
    for (size_t i = 0; i < m_objectOrder.size(); ++i) {
        m_objectOrder[i]->UpdateObject(dt);
    }
    if (GetRuntime() != nullptr && GetRuntime()->GetInput().GetKeyDown(Platform::Key::S)) {
        Save();
    }
}

void PtdGameController::RetainComponent(IComponent& comp) {
    // Registration order counts: GetProviderData asks the providers in this order and takes the
    // first answer.
    if (auto* provider = dynamic_cast<IDataProvider<>*>(&comp)) {
        m_dataProviders.push_back(provider);
    }
    for (auto& controller : m_controllers) {
        controller->RetainComponent(comp);
    }
}

void PtdGameController::OnComponentProcessed(IComponentController* processor, IComponent& comp) {
    for (auto& controller : m_controllers) {
        // The processor already did its part and is left out; a null processor means that every
        // controller is told.
        if (controller.get() != processor) {
            controller->OnProcessedComponent(comp);
        }
    }
}

void PtdGameController::BeginComponentInteraction(PtdObject& obj) {
    for (auto& controller : m_controllers) {
        controller->BeginInteraction(obj);
    }
}

void PtdGameController::ProcessComponentInteraction(PtdObject& obj) {
    for (auto& controller : m_controllers) {
        controller->ProcessInteraction(obj);
    }
}

void PtdGameController::BroadcastEvent(PtdObject* senderOwner, const BaseSenderEv& ev) {
    // Once the nesting limit is hit, every further broadcast is dropped until the outermost
    // delivery ends. Refusing only the too-deep ones would let the levels above go on sending:
    // with two reactions to each event, ten levels already make 1024 deliveries at the bottom.
    if (!ev.IsSendable() || m_overflowing) {
        return;
    }
    if (m_deliveryDepth >= kMaxDeliveryDepth) {
        m_overflowing = true;
        Log::Error("event dropped: deliveries nested more than " + std::to_string(kMaxDeliveryDepth) +
                   " deep, " + ev.ToString());
        return;
    }
    // Reactions may broadcast again from inside Deliver, so this counts nested calls: an event
    // sent in reaction to another runs at depth 2 and is finished before the first one moves on to
    // its next object.
    ++m_deliveryDepth;
    Deliver(senderOwner, ev);
    --m_deliveryDepth;
    // Only the outermost delivery gets here with 0. It lifts the overflow block and carries out a
    // postponed save, when all reactions are done.
    if (m_deliveryDepth == 0) {
        m_overflowing = false;
        // The pointer is cleared before saving, so one request leads to one save.
        if (Core::GamePersisters* persisters = std::exchange(m_saveAfterDelivery, nullptr)) {
            persisters->SaveRunning();
        }
    }
}

void PtdGameController::SaveAfterDelivery(Core::GamePersisters& persisters) {
    if (m_deliveryDepth == 0) {
        persisters.SaveRunning();
        return;
    }
    // Only the pointer is kept, so several requests within one delivery end in a single save, and
    // the persisters must live until that delivery is over.
    m_saveAfterDelivery = &persisters;
}

void PtdGameController::Deliver(PtdObject* senderOwner, const BaseSenderEv& ev) {
    for (size_t i = 0; i < m_objectOrder.size(); ++i) {
        PtdObject* obj = m_objectOrder[i];
        // The scope is worked out anew for each receiver: the sender's own object gets Internal,
        // its siblings Sibling and the others Global. The sender is not skipped.
        EventScope scope = EventScope::Global;
        if (obj == senderOwner) {
            scope = EventScope::Internal;
        } else if (obj->IsSibling(senderOwner)) {
            scope = EventScope::Sibling;
        }
        obj->OnReceiveEvent(ev, scope);
    }
}

void PtdGameController::ToScene(const std::string& sceneId) {
    // Both refusals come before Save, so a refused move leaves the running scene as it was.
    // Without a PtdSystem only the build list decides.
    if (m_ptdSystem != nullptr && !m_ptdSystem->CanOpenScene(sceneId)) {
        return;
    }
    Platform::Runtime* runtime = GetRuntime();
    if (runtime == nullptr || runtime->Scenes().GetBuildList().IndexOf(sceneId) < 0) {
        Log::Error("ptd game controller cannot go to scene " + sceneId + ": it is not in the build list");
        return;
    }
    // State is written while the controllers are still in play; they are told of the exit after
    // that, and loading comes last.
    Save();
    for (auto& controller : m_controllers) {
        controller->OnExitGame();
    }
    runtime->Scenes().LoadScene(sceneId);
}

PtdObject* PtdGameController::GetObjectById(std::string_view id) const {
    auto it = m_objects.find(std::string(id));
    return it != m_objects.end() ? it->second : nullptr;
}

void PtdGameController::Save() {
    if (m_persister == nullptr) {
        return;
    }
    // The scene's state must reach the persister first, because SaveAll writes out what the
    // persisters hold.
    WriteSceneState();
    if (m_persisters != nullptr) {
        m_persisters->SaveAll();
    }
}

void PtdGameController::WriteSceneState() {
    // Before loading is done the objects do not yet hold their saved state, and writing then would
    // replace good records with starting values.
    if (m_persister == nullptr || !m_loaded) {
        return;
    }
    // The records are rebuilt from nothing, so an object that was freed or is no longer saveable
    // leaves none behind.
    m_persister->ClearSaveables();
    for (PtdObject* obj : m_saveableObjects) {
        if (obj->IsSaveable()) {
            m_persister->SetObjectData(obj->OnSave());
        }
    }
}

}  // namespace Vantry::Pretend
