#pragma once

#include <string>

namespace Vantry::Tween {

// A playable tween as a chainer sees it.
class ITween {
public:
    virtual ~ITween() = default;
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Gets the tween ready to play; called when it is registered with a chainer.
    virtual void Setup() = 0;
    // Starts a run from the object's current values.
    virtual void Play() = 0;
    // Ends the run where it is.
    virtual void Stop() = 0;
    // Ends the run at its final values.
    virtual void FastForward() = 0;
    // False once the run is over.
    virtual bool UpdateTween(float dt) = 0;
};

}  // namespace Vantry::Tween
