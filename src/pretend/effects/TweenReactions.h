#pragma once

#include "pretend/IGameController.h"
#include "pretend/events/TweenEvents.h"
#include "tween/OnCompleteCallback.h"

namespace Vantry::Pretend {

class PtdObject;

// A tween completion that sends `ev` as `owner`'s. It keeps the object and its controller rather than the
// component: the object's chainer, which holds the callback, lives exactly as long as the object.
inline Tween::OnCompleteCallback SendWhenDone(IGameController* gameController, PtdObject* owner,
                                              TweenSenderEv ev) {
    return [gameController, owner, ev = std::move(ev)] {
        if (gameController != nullptr && ev.IsSendable()) {
            gameController->BroadcastEvent(owner, ev);
        }
    };
}

}  // namespace Vantry::Pretend
