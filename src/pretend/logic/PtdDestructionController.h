#pragma once

#include <vector>

#include "pretend/IComponentController.h"

namespace Vantry::Pretend {

class IGameController;
class IRespawnable;
class PtdPoolable;

// Brings destroyed objects back: every object with a respawnable component is reset and grows back at its
// place, unless a pool owns it (the pool takes it back itself). It also knows which objects are being
// swallowed, so that no two destroyers take the same one.
class PtdDestructionController : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(&gameController) {}

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}
    void OnNodeFreed(const Platform::Node& node) override;

    bool IsSwallowing(const PtdObject* obj) const;
    void SetSwallowing(PtdObject& obj, bool swallowing);

    IGameController* GameController() const { return m_gameController; }
    const std::vector<IRespawnable*>& Destroyables() const { return m_destroyables; }

private:
    bool IsPooled(const PtdObject& obj) const;

    std::vector<IRespawnable*> m_destroyables;
    std::vector<PtdPoolable*> m_pools;
    std::vector<PtdObject*> m_swallowing;
    IGameController* m_gameController;
};

}  // namespace Vantry::Pretend
