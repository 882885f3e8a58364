/*
 * Makes the input behaviours known to the registry by type alone, creating no instances here. The
 * full headers are included because each registration names a concrete class as a template
 * argument, and a behaviour without a line in this function is not registered by it.
 */
#include "pretend/input/InputBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/input/PtdDragCol.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdDragDrop.h"
#include "pretend/input/PtdDragSnapBack.h"
#include "pretend/input/PtdDragStay.h"
#include "pretend/input/PtdDraggable.h"
#include "pretend/input/PtdPressable.h"
#include "pretend/input/PtdScrollable.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/input/UIDraggable.h"
#include "pretend/input/UIScrollable.h"

namespace Vantry::Pretend {

void RegisterInputBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdDraggable>();
    registry.Register<PtdDragSnapBack>();
    registry.Register<PtdDragCol>();
    registry.Register<PtdDragDrop>();
    registry.Register<PtdDragStay>();
    registry.Register<PtdPressable>();
    registry.Register<PtdTappable>();
    registry.Register<PtdDragCounter>();
    registry.Register<PtdDragCounterReceiver>();
    registry.Register<PtdScrollable>();
    // These two live in the sibling UI namespace, so they need the qualifier that the types above
    // do without.
    registry.Register<UI::UIScrollable>();
    registry.Register<UI::UIDraggable>();
}

}  // namespace Vantry::Pretend
