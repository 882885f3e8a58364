/*
 * Plays one of two shake tweens on a banner slot after a random wait. UpdateIcon drives both tween
 * and timer; the end of a tween starts the next wait, which keeps the cycle going.
 */
#include "crosspromo/BannerIcon.h"

#include "crosspromo/ICrossPromoView.h"
#include "platform/Node.h"
#include "util/MathExtensions.h"

namespace CrossPromo {

void BannerIcon::InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize) {
    CrossPromoIcon::InitCrossPromoIcon(controller, scaleSize);
    m_moveTween = std::make_unique<Vantry::Tween::CTweenChainer>();
    if (m_placeHolder != nullptr) {
        m_moveTween->Add(*m_placeHolder, true);
    }
    // Replaces a generator set through SetRandomSeed, so seed after this call.
    m_rand = Vantry::Generic::MathExtensions::GetRandom();
    m_timer.reset();
}

void BannerIcon::UpdateIcon(float dt) {
    m_moveTween->Update(dt);
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Cleared first, because StartDelayAnimation does nothing while a timer is set.
        m_timer.reset();
        StartAnimation();
    }
}

float BannerIcon::GetX() const {
    return GetNode().Rect().AnchoredPosition().x;
}

float BannerIcon::GetY() const {
    return GetNode().Rect().AnchoredPosition().y;
}

void BannerIcon::SetPosition(Vantry::Platform::Vector2 pos) {
    GetNode().Rect().SetAnchoredPosition(pos);
}

void BannerIcon::StartDelayAnimation() {
    if (!m_timer) {
        m_timer.emplace(m_rand.Next(1, 7));
    }
}

void BannerIcon::StartAnimation() {
    const char* id = m_rand.Next(1, 3) == 1 ? "tw_shake1" : "tw_shake2";
    m_moveTween->PlayExistingTween(id, [this] {
        // A banner hidden by now ends the cycle until StartDelayAnimation is called again.
        if (m_controller != nullptr && m_controller->IsVisible()) {
            StartDelayAnimation();
        }
    });
}

}  // namespace CrossPromo
