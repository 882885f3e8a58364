/*
 * Builds the global systems when the engine node awakes, then passes frame updates and scene loads
 * on to them in template order. Awake fills the shared system list in two passes, initialising
 * each system as it is made and starting them afterwards. The static instance pointer decides
 * which engine node does this work.
 */
#include "core/VantryEngine.h"

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace Vantry::Core {

using Platform::Log;
using Platform::Node;

VantryEngine* VantryEngine::s_instance = nullptr;

VantryEngine::VantryEngine() = default;

VantryEngine::~VantryEngine() {
    // The engine ends with the run; a stale pointer must not outlive it (tests make one run after another).
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void VantryEngine::Fields(Platform::FieldVisitor& v) {
    v.Field("m_systemTemplates", m_systemTemplates);
}

void VantryEngine::Awake() {
    Platform::Stage* stage = GetNode().GetStage();
    if (s_instance != nullptr) {
        // A later scene brought its own engine: the first one carries on untouched.
        if (stage != nullptr) {
            stage->Free(&GetNode());
        }
        // This node's system list stays empty and its subscription 0, so its Update and OnDestroy
        // do nothing.
        return;
    }
    s_instance = this;
    for (Node* tmpl : m_systemTemplates) {
        if (tmpl == nullptr || stage == nullptr) {
            continue;
        }
        Node* copy = stage->Instantiate(*tmpl, &GetNode(), false);
        auto* system = copy->GetBehaviour<ISystem>();
        if (system == nullptr) {
            Log::Error("system template " + tmpl->Name() + " has no system behaviour; skipped");
            stage->Free(copy);
            continue;
        }
        system->InitSystem();
        // Listed only after InitSystem returns: during that call GetSystem finds just the systems
        // of earlier templates.
        m_systems.push_back(system);
    }
    for (ISystem* s : m_systems) {
        s->StartSystem(*this);
    }
    // Subscribed last, so no system hears of a scene load from here before it was started.
    if (Platform::Runtime* rt = GetRuntime()) {
        m_sceneSubscription = rt->Scenes().SubscribeLoaded([this](int index) { OnSceneLoaded(index); });
    }
    if (stage != nullptr) {
        stage->KeepAcrossLoads(&GetNode());
    }
}

void VantryEngine::Update(float dt) {
    for (ISystem* s : m_systems) {
        s->UpdateSystem(dt);
    }
}

void VantryEngine::OnSceneLoaded(int index) {
    for (ISystem* s : m_systems) {
        s->OnChangeScene(index);
    }
}

void VantryEngine::OnDestroy() {
    // 0 stands for no subscription.
    if (m_sceneSubscription != 0) {
        if (Platform::Runtime* rt = GetRuntime()) {
            rt->Scenes().UnsubscribeLoaded(m_sceneSubscription);
        }
        m_sceneSubscription = 0;
    }
}

}  // namespace Vantry::Core
