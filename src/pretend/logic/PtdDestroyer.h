#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Platform {
class Node;
}
namespace Vantry::Tween {
class CTweenChainer;
class ITween;
}  // namespace Vantry::Tween

namespace Vantry::Pretend {

class PtdDestructionController;
class PtdObject;

// Swallows an object whose collision event matches one of its patterns: the object is pulled inside and
// shrinks away (or plays its own tweens), then it is marked destroyed and the pattern's event is sent.
class PtdDestroyer : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdDestroyer)

    static constexpr float m_destroyTime = 0.3f;
    static constexpr std::int32_t m_destroyEase = 3;

    PtdDestroyer();
    ~PtdDestroyer() override;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_destroyEvs", m_destroyEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // False when the target cannot be swallowed: gone, destroyed, being swallowed, or this destroyer's own
    // object or one that holds it.
    bool Destruct(PtdObject* target, const DestroyerEv& destroyerEv);
    void OnTargetDestroyed(PtdObject& target, const DestroyerEv& destroyerEv);

    // Objects being swallowed, in the order they came.
    std::vector<PtdObject*> Swallowing() const;

    std::vector<DestroyerEv> m_destroyEvs;

private:
    struct Swallow;
    bool CanSwallow(const PtdObject& target) const;
    PtdDestructionController* Controller() const;
    void Forget(const Platform::Node& node);

    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::vector<std::unique_ptr<Swallow>> m_swallows;
    std::uint64_t m_nextSwallow = 0;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
