/*
 * On load, puts the saved 0 or 1 on the owner's node, and on each update writes the node's state
 * back when it differs from the value last read or written.
 */
#include "game/ScourKeepShown.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"

namespace Ostrel::Cleaning {

void ScourKeepShown::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    int saved = 0;
    if (!Owner()->ObjectData().TryGetInt(kKey + ComponentId(), saved)) {
        return;
    }
    if (saved != 0 && saved != 1) {
        Vantry::Platform::Log::Info("keep shown on " + GetNode().Name() + " ignores saved value " +
                                    std::to_string(saved));
        return;
    }
    Owner()->GetNode().SetActive(saved == 1);
    m_kept = saved;
}

void ScourKeepShown::UpdateComponent(float /*dt*/) {
    if (Owner() == nullptr) {
        return;
    }
    // The node's own switch is read, not its visibility in the tree, so hiding a parent is not
    // saved as switching this off.
    const int shown = Owner()->GetNode().IsActiveSelf() ? 1 : 0;
    // With nothing loaded, m_kept is -1 and matches neither state, so the first update writes;
    // later only a change does.
    if (shown != m_kept) {
        Owner()->ObjectData().InsertPair(Vantry::Pretend::KVData(kKey + ComponentId(), shown));
        m_kept = shown;
    }
}

}  // namespace Ostrel::Cleaning
