#pragma once

#include <cstdint>
#include <memory>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/input/SwipeAxis.h"
#include "pretend/spatial/CChildWatch.h"
#include "pretend/spatial/CStacker.h"

namespace Vantry::Pretend {

// Keeps the child nodes of its node in a stack, in child order, and rebuilds the stack whenever a child
// comes or goes.
class PtdStackable : public PtdComponentBase, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdStackable)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_axis", m_axis);
        v.Field("m_direction", m_direction);
        v.Field("m_spacing", m_spacing);
        v.Field("m_startPos", m_startPos);
        v.Field("m_duration", m_duration);
    }

    // Lets go of children that are freed.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A frame in which the children changed only rebuilds the stack; nothing moves in it.
    void UpdateComponent(float dt) override;

    const CStacker* Stacker() const { return m_stacker.get(); }

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    // +1 or -1: the sense in which the stack grows.
    std::int32_t m_direction = 1;
    float m_spacing = 0.0f;
    Platform::Vector2 m_startPos;
    // Seconds.
    float m_duration = 0.0f;

private:
    std::unique_ptr<CStacker> m_stacker;
    CChildWatch m_children;
};

}  // namespace Vantry::Pretend
