/*
 * Walks a list of objects by an index that matching events raise or lower by one. PlaySequence
 * turns the index into a shown object: the former m_cur becomes m_prev and plays its done tween,
 * while the new m_cur plays its start tween. UpdateComponent later hides m_prev once its tweens
 * have ended. Steps are refused while either object plays one of these two tweens.
 */
#include "pretend/logic/PtdSequential.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Pretend {

void PtdSequential::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) { Forget(n); });
    }
    // Null slots must go before the loop dereferences each entry.
    std::erase(m_sequences, nullptr);
    for (PtdObject* obj : m_sequences) {
        obj->GetNode().SetActive(false);
    }
    m_curSeqIdx = 0;
    PlaySequence();
}

void PtdSequential::PlaySequence() {
    if (m_cur != nullptr) {
        // A page still on its way out when the next one goes is hidden now, not left behind.
        if (m_prev != nullptr && m_prev != m_cur) {
            m_prev->GetNode().SetActive(false);
        }
        m_prev = m_cur;
        m_prev->Tweener().PlayExistingTween(m_doneTweenId);
    }
    // The index may equal the list size, meaning past the end: with three objects, a step from 2
    // gives 3, no object comes in and the last event may go out. An empty list is in that state
    // from the start.
    if (m_curSeqIdx >= 0 && static_cast<size_t>(m_curSeqIdx) < m_sequences.size()) {
        m_cur = m_sequences[static_cast<size_t>(m_curSeqIdx)];
        // Back from past the end the last page comes again: it is shown, not hidden as the one that went.
        if (m_prev == m_cur) {
            m_prev = nullptr;
        }
        // An object freed after the start leaves a null slot; the index rests there until the next
        // step.
        if (m_cur == nullptr) {
            return;
        }
        m_cur->GetNode().SetActive(true);
        m_cur->Tweener().PlayExistingTween(m_startTweenId);
    } else if (m_hasLastEv) {
        BroadcastEvent(m_onLastEv);
    }
}

bool PtdSequential::PlaysOwnTween(const PtdObject* obj) const {
    return obj != nullptr &&
           (obj->Tweener().IsTweenPlaying(m_startTweenId) || obj->Tweener().IsTweenPlaying(m_doneTweenId));
}

bool PtdSequential::IsPlaying() const {
    return PlaysOwnTween(m_cur) || PlaysOwnTween(m_prev);
}

bool PtdSequential::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const SequentialEv& pattern : m_nextEvs) {
        if (pattern.Matches(ev, scope, false)) {
            SetNextStep();
            return true;
        }
    }
    for (const SequentialEv& pattern : m_prevEvs) {
        if (pattern.Matches(ev, scope, false)) {
            SetPrevStep();
            return true;
        }
    }
    return false;
}

void PtdSequential::SetNextStep() {
    // Past the end a further step does nothing, so the last event is not sent again until a step
    // back has been made.
    if (IsPlaying() || m_curSeqIdx >= static_cast<std::int32_t>(m_sequences.size())) {
        return;
    }
    ++m_curSeqIdx;
    PlaySequence();
}

void PtdSequential::SetPrevStep() {
    if (!IsPlaying() && m_curSeqIdx > 0) {
        --m_curSeqIdx;
        PlaySequence();
    }
}

void PtdSequential::UpdateComponent(float /*dt*/) {
    if (m_prev != nullptr && !m_prev->Tweener().IsPlaying()) {
        m_prev->GetNode().SetActive(false);
    }
}

void PtdSequential::Forget(const Platform::Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        auto* obj = dynamic_cast<PtdObject*>(node.BehaviourAt(i));
        if (obj == nullptr) {
            continue;
        }
        // Slots are nulled, not erased, so that m_curSeqIdx still points at the same place in the
        // series.
        std::replace(m_sequences.begin(), m_sequences.end(), obj, static_cast<PtdObject*>(nullptr));
        if (m_cur == obj) {
            m_cur = nullptr;
        }
        if (m_prev == obj) {
            m_prev = nullptr;
        }
    }
}

}  // namespace Vantry::Pretend
