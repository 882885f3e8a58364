#pragma once

#include <cstdint>
#include <vector>

#include "tween/ITweenTargetData.h"
#include "tween/LoopData.h"
#include "tween/TweenLerpData.h"

namespace Vantry::Tween {

// One run of a chain of nodes: runs them one after the other, hands the running node's values to the target
// record, and repeats the chain by the loop rule.
class TweenLerper {
public:
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);

    // Draws every node's times from `random` (it must outlive the lerper).
    void SetRandom(Generic::CRandom* random);

    // False once the whole run, every pass, is over. An empty chain is over at once.
    bool Lerping(float dt);
    // The current node shows its end values, and so does the target.
    void SetDone();
    // Jumps to the last node's end values.
    void FastForward();
    // From the first node with the full loop count.
    void Replay();

    const std::vector<TweenLerpData>& Nodes() const { return m_nodes; }
    // Gives the node storage back so the next run can reuse it.
    std::vector<TweenLerpData> TakeNodes() { return std::move(m_nodes); }
    std::int32_t CurLoop() const { return m_curLoop; }

private:
    bool ShouldLoop();
    void ReplayNodes();

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    std::int32_t m_curLoop = 0;
    std::int32_t m_delta = 1;
};

}  // namespace Vantry::Tween
