#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenerType.h"

namespace Vantry::Tween {

// Plays the tween components of its object and everything below it: the configured ids when the scene
// starts, any id on request, advanced every frame.
class TweenChainer : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(TweenChainer)

    void Fields(Platform::FieldVisitor& v) override;
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Puts every playing tween at its end, then plays the configured ids again.
    void Replay();
    // None before the scene starts.
    CTweenChainer* Tweener() const { return m_tweener.get(); }

    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;

private:
    std::unique_ptr<CTweenChainer> m_tweener;
    // The tweens of a node freed below it leave the chainer.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Tween
