#pragma once

#include <memory>
#include <vector>

#include "core/CMessenger.h"
#include "core/ISystem.h"
#include "platform/Behaviour.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Core {

// The one engine object of a run: makes the global systems from templates, drives them every frame and on
// every scene load, and owns the global messenger. A later engine node removes itself.
class VantryEngine : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(VantryEngine)

    VantryEngine();
    ~VantryEngine() override;

    // The engine of this run, or none before the first engine exists.
    static VantryEngine* Instance() { return s_instance; }

    template <class T>
    T* GetSystem() const {
        for (ISystem* s : m_systems) {
            if (auto* t = dynamic_cast<T*>(s)) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<ISystem*>& Systems() const { return m_systems; }

    void AddGlobalObserver(IObserver<>& observer) { m_globalMessenger.AddObserver(observer); }
    void RemoveGlobalObserver(IObserver<>& observer) { m_globalMessenger.RemoveObserver(observer); }
    template <class T>
    void BroadcastGlobalEvent(const T& ev) {
        m_globalMessenger.BroadcastMessage(ev);
    }
    CMessenger& GlobalMessenger() { return m_globalMessenger; }

    void Fields(Platform::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int index);

    static VantryEngine* s_instance;
    std::vector<Platform::Node*> m_systemTemplates;
    // The systems are behaviours on nodes below the engine's node, which owns them.
    std::vector<ISystem*> m_systems;
    CMessenger m_globalMessenger;
    int m_sceneSubscription = 0;
};

}  // namespace Vantry::Core
