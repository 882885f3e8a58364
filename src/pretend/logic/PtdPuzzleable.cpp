/*
 * Polls a set of conditions each frame until all hold at once, then latches the result, stores it
 * and sends one event. InitComponent copies the configured list into the working list and clears
 * the latch, so OnLoaded has to run after it for a stored solution to survive. Once the latch is
 * set, UpdateComponent returns before it looks at a condition.
 */
#include "pretend/logic/PtdPuzzleable.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"

namespace Vantry::Pretend {

void PtdPuzzleable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_puzzleConditions = m_puzzleables;
    m_hasSolved = false;
    const auto missing = std::count(m_puzzleConditions.begin(), m_puzzleConditions.end(), nullptr);
    if (m_puzzleConditions.empty() || missing > 0) {
        Platform::Log::Info("ptd puzzleable on " + GetNode().Name() + " has " +
                            (m_puzzleConditions.empty()
                                 ? std::string("no conditions")
                                 : std::to_string(missing) + " entries that are no condition") +
                            ": it is never solved");
    }
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) { Forget(n); });
    }
}

void PtdPuzzleable::UpdateComponent(float /*dt*/) {
    if (m_hasSolved || m_puzzleConditions.empty()) {
        return;
    }
    for (const IPuzzleSolveCondition* condition : m_puzzleConditions) {
        if (condition == nullptr || !condition->HasSolved()) {
            return;
        }
    }
    // Latched before the broadcast, so an update reached from a handler returns early and cannot
    // send the event twice.
    m_hasSolved = true;
    if (Owner() != nullptr) {
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::PuzzleSolved + ComponentId(), 1));
    }
    BroadcastEvent(PuzzleableEv(m_onSolvedEv));
}

void PtdPuzzleable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    int solved = 0;
    if (Owner() != nullptr &&
        Owner()->ObjectData().TryGetInt(SaveKeys::PuzzleSolved + ComponentId(), solved) && solved == 1) {
        m_hasSolved = true;
    }
}

// Empties the slot instead of erasing it: with A and B configured, losing A leaves {null, B},
// which stays unsolved, whereas a shortened list {B} would be solved by B alone.
void PtdPuzzleable::Forget(const Platform::Node& node) {
    // A condition that goes can no longer be solved; its place stays, unsolved.
    for (auto* list : {&m_puzzleables, &m_puzzleConditions}) {
        for (IPuzzleSolveCondition*& condition : *list) {
            // A condition need not be a behaviour; for one that is not, or for an empty slot, the
            // cast gives null and the entry is left as it is.
            const auto* behaviour = dynamic_cast<const Platform::Behaviour*>(condition);
            if (behaviour != nullptr && &behaviour->GetNode() == &node) {
                condition = nullptr;
            }
        }
    }
}

}  // namespace Vantry::Pretend
