#pragma once

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/DragReturn.h"
#include "pretend/input/PtdDraggable.h"

namespace Vantry::Pretend {

// A draggable with one drop target: letting go over it sends the success event (and may return the object),
// letting go elsewhere sends the failure event and returns it to where it was at the start of the scene.
class PtdDragDrop : public PtdDraggable, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdDragDrop)

    void Fields(Platform::FieldVisitor& v) override {
        PtdDraggable::Fields(v);
        v.Field("m_dropTarget", m_dropTarget);
        v.Field("m_snapBackDuration", m_snapBackDuration);
        v.Field("m_hasSuccessDropEv", m_hasSuccessDropEv);
        v.Field("m_successDropEv", m_successDropEv);
        v.Field("m_hasFailDropEv", m_hasFailDropEv);
        v.Field("m_failedDropEv", m_failedDropEv);
        v.Field("m_snapBackOnSuccess", m_snapBackOnSuccess);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void ForgetNode(const Platform::Node& node) override { m_return.ForgetNode(node); }
    void UpdateComponent(float dt) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;
    void CheckCollisionWithTarget();

    bool IsReturning() const { return m_return.IsReturning(); }
    PtdObject* OriginParent() const { return m_return.OriginParent(); }
    Platform::Vector2 OriginPos() const { return m_return.OriginPos(); }

    Platform::Node* m_dropTarget = nullptr;
    // -1 or less: a failed drop leaves the object where it was let go.
    float m_snapBackDuration = 0.0f;
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_hasFailDropEv = false;
    BaseSenderEv m_failedDropEv;
    bool m_snapBackOnSuccess = false;

private:
    void Return();

    DragReturn m_return;
};

}  // namespace Vantry::Pretend
