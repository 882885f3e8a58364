/*
 * Runs a chain of nodes one at a time: an update advances the node at the target's CurIdx and
 * copies its values into TargetData. When that node ends, its end values are written, and
 * ShouldLoop picks the next node, a new pass or the end. The position is kept in the target
 * record, not here.
 */
#include "tween/TweenLerper.h"

#include <algorithm>

namespace Vantry::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay();
}

void TweenLerper::SetRandom(Generic::CRandom* random) {
    for (auto& n : m_nodes) {
        n.SetRandom(random);
    }
}

void TweenLerper::ReplayNodes() {
    for (auto& n : m_nodes) {
        n.Replay();
    }
}

void TweenLerper::Replay() {
    m_delta = 1;
    m_curLoop = m_loopData.m_loopCount;
    m_target->CurIdx = 0;
    ReplayNodes();
}

bool TweenLerper::Lerping(float dt) {
    if (m_nodes.empty()) {
        return false;
    }
    TweenLerpData& n = m_nodes[static_cast<std::size_t>(m_target->CurIdx)];
    if (n.Lerping(dt)) {
        m_target->TargetData = n.Values();
        return true;
    }
    SetDone();
    return ShouldLoop();
}

void TweenLerper::SetDone() {
    if (m_nodes.empty()) {
        return;
    }
    TweenLerpData& n = m_nodes[static_cast<std::size_t>(m_target->CurIdx)];
    n.Done();
    m_target->TargetData = n.Values();
}

bool TweenLerper::ShouldLoop() {
    const auto count = static_cast<std::int32_t>(m_nodes.size());
    m_target->CurIdx += m_delta;
    if (m_target->CurIdx >= 0 && m_target->CurIdx < count) {
        return true;
    }
    if (m_curLoop == 0) {
        // Keeps the index valid for a later SetDone: with three nodes, 3 becomes 2.
        m_target->CurIdx = std::clamp(m_target->CurIdx, 0, count - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        const std::int32_t old = m_delta;
        m_delta = -m_delta;
        // Taking the step back replays the turning node: with three nodes, 3 returns to 2, and the
        // pass runs 2, 1, 0.
        m_target->CurIdx -= old;
        for (auto& n : m_nodes) {
            n.Swap();
        }
    } else {
        m_target->CurIdx = 0;
    }
    // A count of 2 gives three passes; a negative count is never used up, so the chain repeats
    // endlessly.
    if (m_curLoop > 0) {
        --m_curLoop;
    }
    ReplayNodes();
    return true;
}

void TweenLerper::FastForward() {
    if (m_nodes.empty()) {
        return;
    }
    m_target->CurIdx = static_cast<std::int32_t>(m_nodes.size()) - 1;
    SetDone();
}

}  // namespace Vantry::Tween
