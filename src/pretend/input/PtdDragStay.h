#pragma once

#include <cstdint>
#include <string>

#include "platform/Fields.h"
#include "pretend/PtdObject.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/PtdDraggable.h"

namespace Vantry::Pretend {

// A draggable that counts its contacts with a target object while dragged over it: each contact plays a
// tween on the target, and a contact counts once per run of that tween, up to a maximum.
class PtdDragStay : public PtdDraggable {
public:
    VANTRY_BEHAVIOUR(PtdDragStay)

    void Fields(Platform::FieldVisitor& v) override {
        PtdDraggable::Fields(v);
        v.Field("m_target", m_target);
        v.Field("m_onCollidingTweenId", m_onCollidingTweenId);
        v.Field("m_maxCount", m_maxCount);
        v.Field("m_hasExceedMaxEv", m_hasExceedMaxEv);
        v.Field("m_onExceedMaxEv", m_onExceedMaxEv);
        v.Field("m_hasCounterEv", m_hasCounterEv);
        v.Field("m_onIncrementedEv", m_onIncrementedEv);
        v.Field("m_hasResetCounterEv", m_hasResetCounterEv);
        v.Field("m_onResetCounterEv", m_onResetCounterEv);
    }

    void OnSwiping(const UI::SwipeEventData& ev) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    std::int32_t Counter() const { return m_counter; }

    PtdObject* m_target = nullptr;
    std::string m_onCollidingTweenId;
    std::int32_t m_maxCount = 0;
    bool m_hasExceedMaxEv = false;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasCounterEv = false;
    BaseSenderEv m_onIncrementedEv;
    // Kept for scene data; the reset pattern is always tested.
    bool m_hasResetCounterEv = false;
    BaseReceiverEv m_onResetCounterEv;

private:
    std::int32_t m_counter = 0;
};

}  // namespace Vantry::Pretend
