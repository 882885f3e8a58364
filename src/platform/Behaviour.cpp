/*
 * Reaches the runtime and the routine list through the stage of the node, testing each link on the
 * way.
 */
#include "platform/Behaviour.h"

#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Platform {

Runtime* Behaviour::GetRuntime() const {
    Stage* stage = m_node == nullptr ? nullptr : m_node->GetStage();
    return stage == nullptr ? nullptr : stage->GetRuntime();
}

void Behaviour::StartRoutine(Routine routine) {
    Stage* stage = m_node == nullptr ? nullptr : m_node->GetStage();
    // Without a node or a stage the routine is dropped and does not run later.
    if (stage != nullptr) {
        stage->StartRoutine(this, std::move(routine));
    }
}

}  // namespace Vantry::Platform
