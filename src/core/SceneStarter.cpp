/*
 * Turns the nodes listed in the scene's fields into a list of distinct controllers and drives
 * them. Start does all the collecting and needs the engine to exist already; Update only walks the
 * list that Start left. The list holds plain pointers, so a free listener takes a controller out
 * when its node goes.
 */
#include "core/SceneStarter.h"

#include <algorithm>

#include "core/VantryEngine.h"
#include "platform/Fields.h"
#include "platform/ForgetFreed.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace Vantry::Core {

void SceneStarter::Fields(Platform::FieldVisitor& v) {
    v.Field("m_sceneControllerObjs", m_sceneControllerObjs);
}

void SceneStarter::Start() {
    m_engine = VantryEngine::Instance();
    if (m_engine == nullptr) {
        // Controllers rely on the engine's systems; running them without it would crash later, far from here.
        Platform::Log::Error("scene starter on " + GetNode().Name() +
                             " found no engine; no scene controller runs");
        return;
    }
    for (Platform::Node* node : m_sceneControllerObjs) {
        ISceneController* controller = node == nullptr ? nullptr : node->GetBehaviour<ISceneController>();
        if (controller == nullptr) {
            Platform::Log::Error("scene controller objects " +
                                 (node == nullptr ? std::string("(none)") : node->Name()) +
                                 " is not a scene controller");
            continue;
        }
        // Two entries that lead to the same controller count once, so it is not initialised or
        // updated twice.
        if (std::find(m_controllers.begin(), m_controllers.end(), controller) == m_controllers.end()) {
            m_controllers.push_back(controller);
        }
    }
    Platform::ListenInStageOf(m_freed, GetNode(), [this](const Platform::Node& n) {
        for (size_t i = 0; i < n.BehaviourCount(); ++i) {
            if (auto* controller = dynamic_cast<ISceneController*>(n.BehaviourAt(i))) {
                std::erase(m_controllers, controller);
            }
        }
    });
    for (ISceneController* c : m_controllers) {
        c->InitSceneController(*this);
    }
    // A second pass, so that a controller being started finds the others already initialised.
    for (ISceneController* c : m_controllers) {
        c->StartSceneController(*this);
    }
}

// The size is read again on each pass, so a list that shrinks mid-loop is not indexed past its
// end.
void SceneStarter::Update(float dt) {
    // By index: a controller may free another's node.
    for (size_t i = 0; i < m_controllers.size(); ++i) {
        m_controllers[i]->UpdateSceneController(dt);
    }
}

}  // namespace Vantry::Core
