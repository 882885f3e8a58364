#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/IActiveComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Core {
class GamePersisters;
}

namespace Vantry::Pretend {

// A component with an on/off state that events can switch and that is saved with its object under
// "active" + ComponentId.
class PtdComponentActive : public PtdComponentBase, public IActiveComponent {
public:
    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_isInactive", m_isInactive);
        v.Field("m_activateEvs", m_activateEvs);
    }

    // Subclasses that override these call them first.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void Reinit() override;
    void OnLoaded() override;
    // The activation step: the first matching activation pattern sets the state and saves it. True when one
    // matched. Runs whether or not the component is active.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    bool IsActive() const final { return m_isActive; }
    void SetIsActive(bool active) final { m_isActive = active; }
    // Dropped silently when the event is not sendable or the component was never initialised.
    void BroadcastEvent(const BaseSenderEv& ev) final;

    bool m_isInactive = false;
    std::vector<ActivatorEv> m_activateEvs;

protected:
    IGameController* GameController() const { return m_gameController; }
    // The running scene and every file saved once the event delivery under way is over.
    void SaveAfterDelivery(Core::GamePersisters& persisters) const;

private:
    IGameController* m_gameController = nullptr;
    bool m_isActive = true;
};

}  // namespace Vantry::Pretend
