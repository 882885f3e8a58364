#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tween/ITween.h"
#include "util/Timer.h"

namespace CrossPromo {

// What the banner and the popup share of showing themselves: a show that waits whole seconds, and the
// tween that brings the view in (a slide or a fade), advanced by the view's update.
class CPromoViewMotion {
public:
    // Drops the waiting show and every tween.
    void Clear();
    // The tween that brings the view in; owned here.
    void SetShowTween(std::unique_ptr<Vantry::Tween::ITween> tween);

    // True when the view is to show at once; a delay starts a wait instead, and a waiting show ignores
    // every later request.
    bool Request(int delay);
    // Drops a waiting show and stops the tween that brings the view in.
    void Stop();
    void PlayShow();
    // Advances the wait (calling `onDue` when it ends) and then the tweens.
    void Update(float dt, const std::function<void()>& onDue);

    bool IsPending() const { return m_timer.has_value(); }

private:
    std::optional<Vantry::Chrono::Timer> m_timer;
    std::vector<std::unique_ptr<Vantry::Tween::ITween>> m_tweens;
    Vantry::Tween::ITween* m_tweenShow = nullptr;
};

}  // namespace CrossPromo
