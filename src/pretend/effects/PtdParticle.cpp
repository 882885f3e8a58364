/*
 * Runs one particle's cycle on its node: a delay, a fade-in, a visible time, a fade-out, then
 * another round or a report to the controller. One timer member serves both waits, and m_isPlaying
 * tells which of them has run out. The versions of OnInitTimerShow and OnShow here start no timer;
 * a kind such as PtdDust does so in its overrides. InitParticle has to come first, since it sets
 * the rect that position, rotation and scale go through.
 */
#include "pretend/effects/PtdParticle.h"

#include <cmath>
#include <limits>

#include "platform/Image.h"
#include "platform/LayoutRect.h"
#include "platform/Node.h"

namespace Vantry::Pretend {

void PtdParticle::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    m_controller = &controller;
    m_area = area;
    m_rectTransform = &GetNode().Rect();
    m_image = GetNode().GetImage();
    m_speedX = 0.0f;
    m_speedY = 0.0f;
    m_speedR = 0.0f;
    m_isPlaying = false;
    m_isShowing = false;
    m_isHiding = false;
    m_timer.reset();
    GetNode().SetActive(false);
    // Comes last because a kind's override may place, turn or fade the node through the rect and
    // image set above.
    ResetParticle();
}

void PtdParticle::SetShowDelay(Range defaultRange) {
    const Range given = m_controller != nullptr ? m_controller->m_showDelay : Range();
    // A controller range of (0, 0) yields to the kind's default, while (0, 1) is taken as given
    // and draws 0, which means no delay.
    m_showDelay = given.IsUnset() ? defaultRange : given;
}

void PtdParticle::SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY) {
    const Range givenX = m_controller != nullptr ? m_controller->m_speedXRange : Range();
    const Range givenY = m_controller != nullptr ? m_controller->m_speedYRange : Range();
    m_speedXRange = givenX.IsUnset() ? defaultRangeSpeedX : givenX;
    m_speedYRange = givenY.IsUnset() ? defaultRangeSpeedY : givenY;
}

void PtdParticle::OnInitTimerShow() {
    // A particle is always put away when a cycle starts; clearing here keeps a cut-short cycle from
    // leaking into the next one.
    m_isPlaying = false;
    m_isShowing = false;
    m_isHiding = false;
    ResetParticle();
    SetAlpha(0.0f);
}

void PtdParticle::StartShowDelay() {
    StartTimer(static_cast<float>(m_rand.Next(m_showDelay.min, m_showDelay.max)) / 100.0f);
}

// The timer goes first, so a particle whose delay ends starts fading and moving in the same
// update. A cycle that ends in UpdateHide clears m_isPlaying, so no move follows it.
void PtdParticle::UpdateParticle(float dt) {
    if (m_timer) {
        UpdateTimer(dt);
    }
    if (m_isShowing) {
        UpdateShow(dt);
    }
    if (m_isHiding) {
        UpdateHide(dt);
    }
    if (m_isPlaying) {
        UpdateMove(dt);
    }
}

void PtdParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) {
        return;
    }
    // Cleared before OnShow, which may put the visible-time timer into the same member; clearing
    // afterwards would drop that timer and the particle would never hide.
    m_timer.reset();
    if (m_isPlaying) {
        OnHide();
    } else {
        OnShow();
    }
}

void PtdParticle::OnShow() {
    GetNode().SetActive(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void PtdParticle::UpdateShow(float dt) {
    float alpha = Alpha() + m_alphaInc * dt;
    if (alpha >= 1.0f) {
        alpha = 1.0f;
        m_isShowing = false;
    }
    SetAlpha(alpha);
}

void PtdParticle::OnHide() {
    // The fade-out takes over from a fade-in still under way; run together at one rate they would cancel
    // out and the particle would never finish.
    m_isShowing = false;
    m_isHiding = true;
}

void PtdParticle::UpdateHide(float dt) {
    float alpha = Alpha() - m_alphaInc * dt;
    // Without an image Alpha() is 0, so the fade-out ends on its first update instead of holding
    // up the cycle.
    if (alpha > 0.0f) {
        SetAlpha(alpha);
        return;
    }
    SetAlpha(0.0f);
    m_isHiding = false;
    m_isPlaying = false;
    if (m_controller != nullptr && m_controller->IsLoop()) {
        OnInitTimerShow();
    } else {
        OnDone();
    }
}

void PtdParticle::OnDone() {
    GetNode().SetActive(false);
    m_isPlaying = false;
    if (m_controller != nullptr) {
        m_controller->OnParticleDone();
    }
}

Platform::Vector2 PtdParticle::AreaSize() const {
    const Platform::Node* area = m_area != nullptr ? m_area : &GetNode();
    return area->Rect().Size();
}

Platform::Vector2 PtdParticle::Position() const {
    return m_rectTransform->AnchoredPosition();
}

void PtdParticle::SetPosition(Platform::Vector2 pos) {
    m_rectTransform->SetAnchoredPosition(pos);
}

float PtdParticle::Rotation() const {
    return m_rectTransform->LocalRotation();
}

void PtdParticle::SetRotation(float degrees) {
    m_rectTransform->SetLocalRotation(degrees);
}

void PtdParticle::SetScale(float s) {
    m_rectTransform->SetLocalScale({s, s});
}

float PtdParticle::Alpha() const {
    return m_image != nullptr ? m_image->Alpha() : 0.0f;
}

void PtdParticle::SetAlpha(float a) {
    if (m_image != nullptr) {
        m_image->SetAlpha(a);
    }
}

int PtdParticle::SignedNext(int a, int b) {
    const int v = m_rand.Next(a, b);
    // The lowest int has no negative.
    const bool negate = m_rand.Next(1, 3) == 1 && v != std::numeric_limits<int>::min();
    return negate ? -v : v;
}

int PtdParticle::Round(float v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace Vantry::Pretend
