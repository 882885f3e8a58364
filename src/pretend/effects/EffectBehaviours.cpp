/*
 * Adds the effect behaviours to the registry it is given, one Register call per type, and keeps no
 * state of its own. RegisterRuntimeBehaviours does the same for a different set of types and
 * neither function calls the other, so a registry that should know both sets has to be passed to
 * both. Register is instantiated with each type, hence the include for each one above; a new
 * effect needs its include as well as its call.
 */
#include "pretend/effects/EffectBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/effects/PtdAudio.h"
#include "pretend/effects/PtdAudioVisual.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdCircularParticle.h"
#include "pretend/effects/PtdCircularParticleController.h"
#include "pretend/effects/PtdConfetti.h"
#include "pretend/effects/PtdDrawer.h"
#include "pretend/effects/PtdDust.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/effects/PtdRenderer.h"
#include "pretend/effects/PtdShowGameParticle.h"
#include "pretend/effects/PtdSplash.h"
#include "pretend/effects/PtdSpread.h"
#include "pretend/effects/PtdStopAllSfx.h"
#include "pretend/effects/PtdTwinkle.h"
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
    registry.Register<PtdParticleController>();
    registry.Register<PtdConfetti>();
    registry.Register<PtdDust>();
    registry.Register<PtdSplash>();
    registry.Register<PtdSpread>();
    registry.Register<PtdTwinkle>();
    registry.Register<PtdShowGameParticle>();
    registry.Register<PtdCircularParticleController>();
    registry.Register<PtdCircularParticle>();
}

}  // namespace Vantry::Pretend
