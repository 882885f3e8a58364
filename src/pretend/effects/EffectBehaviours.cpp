#include "pretend/effects/EffectBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/effects/PtdAudio.h"
#include "pretend/effects/PtdAudioVisual.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdDrawer.h"
#include "pretend/effects/PtdRenderer.h"
#include "pretend/effects/PtdStopAllSfx.h"
#include "pretend/effects/PtdVisual.h"

namespace Vantry::Pretend {

void RegisterEffectBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<PtdAudio>();
    registry.Register<PtdVisual>();
    registry.Register<PtdAudioVisual>();
    registry.Register<PtdStopAllSfx>();
    registry.Register<PtdDrawer>();
    registry.Register<PtdCanvas>();
    registry.Register<PtdRenderer>();
}

}  // namespace Vantry::Pretend
