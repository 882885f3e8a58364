/*
 * Registers concrete pretend-play behaviours with the registry it is given, one call per type.
 * PtdRecorderBase and PtdTrackerBase are absent because they are abstract and cannot be created;
 * their subclasses are registered instead. A further subclass needs its own Register call before a
 * scene file can name it.
 */
#include "pretend/RuntimeBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdNavigatorScene.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdRecordNumber.h"
#include "pretend/PtdRecordString.h"
#include "pretend/PtdSaveRecord.h"
#include "pretend/PtdScreenController.h"
#include "pretend/PtdSystem.h"
#include "pretend/PtdTrackNumber.h"
#include "pretend/PtdTrackString.h"

namespace Vantry::Pretend {

void RegisterRuntimeBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdObject>();
    registry.Register<PtdGameController>();
    registry.Register<PtdSystem>();
    registry.Register<PtdRecordNumber>();
    registry.Register<PtdRecordString>();
    registry.Register<PtdTrackNumber>();
    registry.Register<PtdTrackString>();
    registry.Register<PtdSaveRecord>();
    registry.Register<PtdNavigatorScene>();
    registry.Register<PtdScreenController>();
}

}  // namespace Vantry::Pretend
