/*
 * Flips the active state of its object's node, or of its own node when it has no owner, on a
 * matching event.
 */
#include "pretend/logic/PtdToggleActive.h"

#include "platform/Node.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

bool PtdToggleActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const BaseReceiverEv& pattern : m_toggleEvs) {
        if (pattern.Matches(ev, scope, false)) {
            Platform::Node& node = Owner() != nullptr ? Owner()->GetNode() : GetNode();
            node.SetActive(!node.IsActiveSelf());
            // Stopping here matters: a second matching pattern would flip the node straight back.
            return true;
        }
    }
    return false;
}

}  // namespace Vantry::Pretend
