/*
 * Registers the seven tween components and the chainer that plays them with one behaviour
 * registry. Each call names only the type, so a further component is added as one more call with
 * its include.
 */
#include "tween/TweenBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "tween/TweenChainer.h"
#include "tween/TweenColor.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenNumber.h"
#include "tween/TweenRotation.h"
#include "tween/TweenScale.h"
#include "tween/TweenSpriteAnim.h"

namespace Vantry::Tween {

void RegisterTweenBehaviours(Platform::BehaviourRegistry& registry) {
    registry.Register<TweenMove>();
    registry.Register<TweenScale>();
    registry.Register<TweenRotation>();
    registry.Register<TweenFade>();
    registry.Register<TweenColor>();
    registry.Register<TweenNumber>();
    registry.Register<TweenSpriteAnim>();
    registry.Register<TweenChainer>();
}

}  // namespace Vantry::Tween
