#include "core/GamePersisters.h"

#include "core/JsonDataSerializer.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Vantry::Core {

GamePersisters::GamePersisters() = default;
GamePersisters::~GamePersisters() = default;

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
    for (IPersister<>* p : m_persisters) {
        p->StartPersister(*this);
    }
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
