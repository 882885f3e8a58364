#pragma once

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdTapCloneableCore;

// A tap area of a tap-cloning core: each tap asks the core for a copy at the tapped point.
class PtdTapCloneable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdTapCloneable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_clonedArea", m_clonedArea);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // `pos` is the tap's screen position.
    void OnTap(Platform::Vector2 pos);

    void InitController(PtdTapCloneableCore* controller) { m_controller = controller; }
    Platform::Node* GetClonedArea() const { return m_clonedArea; }
    Platform::Node* GetRect() const { return m_rectTransform; }
    bool IsTappable() const { return IsActive(); }

    // Receives the copies; its own node when left out.
    Platform::Node* m_clonedArea = nullptr;

private:
    void Forget(const Platform::Node& node);

    PtdTapCloneableCore* m_controller = nullptr;
    Platform::Node* m_rectTransform = nullptr;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
