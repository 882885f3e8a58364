#pragma once

#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/logic/IPuzzleSolveCondition.h"

namespace Vantry::Pretend {

// Sends its event once, in the first frame in which all its conditions are solved. A puzzle with no
// conditions, or with an entry that is no condition, is never solved.
class PtdPuzzleable : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdPuzzleable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_puzzleables", m_puzzleables);
        v.Field("m_onSolvedEv", m_onSolvedEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    // A puzzle solved on an earlier visit stays solved and is not announced again.
    void OnLoaded() override;

    bool HasSolved() const { return m_hasSolved; }

    std::vector<IPuzzleSolveCondition*> m_puzzleables;
    PuzzleableEv m_onSolvedEv;

private:
    void Forget(const Platform::Node& node);

    std::vector<IPuzzleSolveCondition*> m_puzzleConditions;
    bool m_hasSolved = false;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
