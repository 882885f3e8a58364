/*
 * Couples an optional countdown with a list of owned tweens so that a view can appear now or
 * later. Request either says the view may show at once or arms the countdown, and Update calls
 * back when that runs out, then advances the playing tweens. The raw show pointer aims into the
 * list, so Clear drops both.
 */
#include "crosspromo/CPromoViewMotion.h"

#include <utility>

namespace CrossPromo {

void CPromoViewMotion::Clear() {
    m_timer.reset();
    m_tweens.clear();
    m_tweenShow = nullptr;
}

void CPromoViewMotion::SetShowTween(std::unique_ptr<Vantry::Tween::ITween> tween) {
    m_tweens.push_back(std::move(tween));
    m_tweenShow = m_tweens.back().get();
}

bool CPromoViewMotion::Request(int delay) {
    if (m_timer) {
        return false;
    }
    if (delay <= 0) {
        return true;
    }
    m_timer.emplace(delay);
    return false;
}

void CPromoViewMotion::Stop() {
    m_timer.reset();
    if (m_tweenShow != nullptr) {
        m_tweenShow->Stop();
    }
}

void CPromoViewMotion::PlayShow() {
    if (m_tweenShow != nullptr) {
        m_tweenShow->Play();
    }
}

void CPromoViewMotion::Update(float dt, const std::function<void()>& onDue) {
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Dropped before the callback, so a Request made from inside onDue finds no wait in
        // progress.
        m_timer.reset();
        onDue();
    }
    for (const auto& tween : m_tweens) {
        if (tween->IsPlaying()) {
            tween->UpdateTween(dt);
        }
    }
}

}  // namespace CrossPromo
