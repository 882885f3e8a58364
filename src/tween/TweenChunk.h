#pragma once

#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/OnCompleteCallback.h"

namespace Vantry::Tween {

// A group of tweens played together, with one callback for when the last of them has finished. Callbacks
// of its own tweens may stop tweens of the group while it is being updated.
class TweenChunk {
public:
    TweenChunk(std::vector<ITween*> tweens, OnCompleteCallback callback);

    // Plays every tween of the group.
    void Start();
    // Updates every tween, finished ones included. When none is running any more, calls the callback (once)
    // and returns false.
    bool UpdateChunk(float dt);
    void FastForward();
    void Stop();
    // Stops and removes the tweens with that id (ignoring case).
    void Stop(std::string_view tweenId);
    // Takes the tween out without touching it (it is being freed).
    void Forget(const ITween* tween);

    // Set when the group is taken out of its player; a dropped group never calls back.
    void Drop() { m_dropped = true; }
    bool IsDropped() const { return m_dropped; }
    std::size_t Count() const;
    bool Contains(const ITween* tween) const;

private:
    void Compact();

    std::vector<ITween*> m_tweens;
    OnCompleteCallback m_callback;
    bool m_iterating = false;
    bool m_hasHoles = false;
    bool m_dropped = false;
    bool m_calledBack = false;
};

}  // namespace Vantry::Tween
