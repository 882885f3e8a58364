#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdObject.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Pretend {

// Shows one object of a series at a time: next and previous events step through it, the incoming object
// plays its start tween and the outgoing one its done tween before it hides; stepping past the end sends
// the last event.
class PtdSequential : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdSequential)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_sequences", m_sequences);
        v.Field("m_startTweenId", m_startTweenId);
        v.Field("m_doneTweenId", m_doneTweenId);
        v.Field("m_nextEvs", m_nextEvs);
        v.Field("m_prevEvs", m_prevEvs);
        v.Field("m_hasLastEv", m_hasLastEv);
        v.Field("m_onLastEv", m_onLastEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // While the shown or the replaced object plays its start or done tween.
    bool IsPlaying() const;
    void SetNextStep();
    void SetPrevStep();
    void PlaySequence();

    PtdObject* Current() const { return m_cur; }
    PtdObject* Previous() const { return m_prev; }
    std::int32_t Index() const { return m_curSeqIdx; }

    std::vector<PtdObject*> m_sequences;
    std::string m_startTweenId;
    std::string m_doneTweenId;
    std::vector<SequentialEv> m_nextEvs;
    std::vector<SequentialEv> m_prevEvs;
    bool m_hasLastEv = false;
    BaseSenderEv m_onLastEv;

private:
    bool PlaysOwnTween(const PtdObject* obj) const;
    void Forget(const Platform::Node& node);

    PtdObject* m_cur = nullptr;
    PtdObject* m_prev = nullptr;
    std::int32_t m_curSeqIdx = 0;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
