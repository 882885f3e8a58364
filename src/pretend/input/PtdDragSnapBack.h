#pragma once

#include "platform/Fields.h"
#include "platform/Routine.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/DragReturn.h"
#include "pretend/input/PtdDraggable.h"

namespace Vantry::Pretend {

// A draggable that goes back to where it started after every drag, unless locked. An event can make its
// current place the new start, and another sends it back (one frame later).
class PtdDragSnapBack : public PtdDraggable, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdDragSnapBack)

    void Fields(Platform::FieldVisitor& v) override {
        PtdDraggable::Fields(v);
        v.Field("m_checkArea", m_checkArea);
        v.Field("m_snapBackDuration", m_snapBackDuration);
        v.Field("m_setDefaultEv", m_setDefaultEv);
        v.Field("m_snapBackEv", m_snapBackEv);
        v.Field("m_successDropEv", m_successDropEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void ForgetNode(const Platform::Node& node) override { m_return.ForgetNode(node); }
    void UpdateComponent(float dt) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void OnStartSwipe(const UI::SwipeEventData& ev) override;
    void OnSwiping(const UI::SwipeEventData& ev) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;

    // Makes the current parent object, node and position the origin.
    void SetParent();
    void SnapBack() { SnapBack(m_snapBackDuration); }
    void SnapBack(float duration);

    bool IsLocked() const { return m_lockSwipe; }
    bool IsReturning() const { return m_return.IsReturning(); }
    PtdObject* OriginParent() const { return m_return.OriginParent(); }
    Platform::Vector2 OriginPos() const { return m_return.OriginPos(); }

    Platform::Node* m_checkArea = nullptr;
    float m_snapBackDuration = 0.0f;
    BaseReceiverEv m_setDefaultEv;
    BaseReceiverEv m_snapBackEv;
    BaseSenderEv m_successDropEv;

protected:
    // Snaps back in the first frame after the one in which it is asked.
    void DelaySnapBack();

    bool m_lockSwipe = false;

private:
    Platform::Routine SnapBackAfterFrame(long frame);

    DragReturn m_return;
};

}  // namespace Vantry::Pretend
