/*
 * Makes sure at start that its node has an enabled mask, reusing one already there.
 */
#include "ui/UIMask.h"

#include "platform/Node.h"
#include "platform/RectMask.h"

namespace Vantry::UI {

void UIMask::Start() {
    Platform::Node& node = GetNode();
    if (node.GetMask() == nullptr) {
        node.AddMask();
    }
    node.GetMask()->SetEnabled(true);
}

}  // namespace Vantry::UI
