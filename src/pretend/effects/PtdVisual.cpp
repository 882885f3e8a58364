/*
 * Turns the first matching pattern into stops and starts of tweens on the owner's chainer. Stops
 * happen while the entries are read, whereas starts are collected and played together afterwards.
 */
#include "pretend/effects/PtdVisual.h"

#include <string>

#include "pretend/PtdObject.h"
#include "pretend/effects/TweenReactions.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Pretend {

bool PtdVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const VisualEv& pattern : m_visualEvs) {
        if (pattern.Matches(ev, scope, false)) {
            // Later patterns are not tried, so their order in scene data decides which one wins.
            PlayTween(pattern);
            return true;
        }
    }
    return false;
}

void PtdVisual::PlayTween(const VisualEv& pattern) {
    if (Owner() == nullptr) {
        return;
    }
    // A copy: the done events sent on the way may reach handlers that change this component.
    const VisualEv ev = pattern;
    Tween::CTweenChainer& tweener = Owner()->Tweener();
    std::vector<std::string> toPlay;
    for (const TweenableData& data : ev.m_data) {
        if (data.m_tweenId.empty()) {
            continue;
        }
        if (data.m_shouldStop) {
            tweener.StopTween(data.m_tweenId);
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else if (!tweener.IsTweenPlaying(data.m_tweenId)) {
            // A tween already under way is neither restarted nor waited for. If no entry is left
            // to start, no group is played and no done event follows from it.
            toPlay.push_back(data.m_tweenId);
        }
    }
    if (!toPlay.empty()) {
        tweener.PlayExistingTween(toPlay, SendWhenDone(GameController(), Owner(), ev.m_onDoneTweenEv));
    }
}

}  // namespace Vantry::Pretend
