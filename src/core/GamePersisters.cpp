/*
 * Loads the save files at start and writes them back on request or when the game leaves. The
 * serializer doubles as the sign that set-up has run: until InitSystem has made it, saving and
 * resetting do nothing.
 */
#include "core/GamePersisters.h"

#include "core/ISceneSaver.h"
#include "core/JsonDataSerializer.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace Vantry::Core {

GamePersisters::GamePersisters() = default;
// The leaving callback holds this object's address, so it must be withdrawn before the object
// goes.
GamePersisters::~GamePersisters() {
    if (m_runtime != nullptr) {
        m_runtime->UnsubscribeLeaving(m_leavingSubscription);
    }
}

void GamePersisters::InitSystem() {
    if (m_serializer != nullptr) {
        return;
    }
    Platform::Runtime* rt = GetRuntime();
    if (rt == nullptr) {
        // Without a runtime there is no data folder; persisters would write somewhere unknown.
        Platform::Log::Error("game persisters on " + GetNode().Name() +
                             " have no data folder; nothing is loaded");
        return;
    }
    m_serializer = std::make_unique<JsonDataSerializer>(rt->GetStorage());
    m_persisters = GetNode().GetBehavioursInSubtree<IPersister<>>();
    for (IPersister<>* p : m_persisters) {
        p->Init(*m_serializer);
    }
    // A second pass, so a persister can count on every other one being initialised when it starts.
    for (IPersister<>* p : m_persisters) {
        p->StartPersister(*this);
    }
    m_runtime = rt;
    m_leavingSubscription = rt->SubscribeLeaving([this] { SaveRunning(); });
}

void GamePersisters::SaveRunning() {
    if (m_serializer == nullptr) {
        return;
    }
    // Scene state goes into the records first; saved the other way round, the files would miss it.
    if (Platform::Stage* stage = GetNode().GetStage()) {
        for (const auto& root : stage->Roots()) {
            for (ISceneSaver* saver : root->GetBehavioursInSubtree<ISceneSaver>(false)) {
                saver->WriteSceneState();
            }
        }
    }
    SaveAll();
}

void GamePersisters::SaveAll() {
    if (m_serializer == nullptr) {
        return;
    }
    for (IPersister<>* p : m_persisters) {
        p->Save(*m_serializer);
    }
}

void GamePersisters::ResetPersisters() {
    if (m_serializer == nullptr) {
        return;
    }
    for (IPersister<>* p : m_persisters) {
        p->Reset(*m_serializer);
    }
}

}  // namespace Vantry::Core
