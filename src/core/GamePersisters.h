#pragma once

#include <memory>
#include <vector>

#include "core/IDataSerializer.h"
#include "core/IPersister.h"
#include "core/ISystem.h"
#include "platform/Behaviour.h"

namespace Vantry::Platform {
class Runtime;
}

namespace Vantry::Core {

// The global system that owns the save-file persisters found in its subtree and the serializer they share.
// Every file is loaded (or created) while the system is initialised, before any system starts.
class GamePersisters : public Platform::Behaviour, public ISystem {
public:
    VANTRY_BEHAVIOUR(GamePersisters)

    GamePersisters();
    ~GamePersisters() override;

    void InitSystem() override;
    void StartSystem(VantryEngine& /*gameEngine*/) override {}
    void UpdateSystem(float /*dt*/) override {}
    void OnChangeScene(int /*index*/) override {}

    // The first persister, in tree order, that is a T; none when there is none.
    template <class T>
    T* GetPersister() const {
        for (IPersister<>* p : m_persisters) {
            if (auto* t = dynamic_cast<T*>(p)) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<IPersister<>*>& Persisters() const { return m_persisters; }

    // Every persister writes its file, in tree order.
    void SaveAll();
    // What the game saves when it leaves (the window closes, a stop signal, the background): the running
    // scene writes its state (every active `ISceneSaver` in the tree), then every file is saved.
    void SaveRunning();
    void ResetPersisters();

    // None before `InitSystem`, or when the system lives outside a runtime.
    IDataSerializer* Serializer() const { return m_serializer.get(); }

private:
    std::vector<IPersister<>*> m_persisters;
    std::unique_ptr<IDataSerializer> m_serializer;
    Platform::Runtime* m_runtime = nullptr;
    int m_leavingSubscription = 0;
};

}  // namespace Vantry::Core
