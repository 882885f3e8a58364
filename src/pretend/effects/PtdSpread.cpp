/*
 * Flies a particle from the centre to a random end point with one tween that is reused for each
 * cycle. ResetParticle draws the end point and InitTween starts the flight, UpdateMove advances
 * it, and its completion calls OnHide. The particle owns the tween, while m_tweens only points to
 * it as long as it needs updates.
 */
#include "pretend/effects/PtdSpread.h"

#include "tween/CTweenMove.h"

namespace Vantry::Pretend {

PtdSpread::PtdSpread() = default;
// Defined here, where CTweenMove is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
PtdSpread::~PtdSpread() = default;

void PtdSpread::InitParticle(PtdParticleController& controller, Platform::Node* area) {
    // A placeholder move. InitTween overwrites this one element before each flight, so the vector
    // must never be empty.
    m_moveData.assign(1,
                      Tween::MoveData({0.0f, 0.0f}, 0.0f, Tween::TweenType::To, Tween::Easing::Linear, 0.0f));
    m_tweenMove = std::make_unique<Tween::CTweenMove>("spread", Tween::TargetType::RectTransform, &GetNode(),
                                                      m_moveData);
    m_tweenMove->SetCompleteCallback([this] { OnHide(); });
    m_tweens.clear();
    m_tweens.reserve(1);
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 20.0f;
    SetShowDelay(Range(0, 200));
    SetSpeed(Range(100, 250), Range(0, 0));
}

void PtdSpread::ResetParticle() {
    SetPosition({0.0f, 0.0f});
    const Platform::Vector2 size = AreaSize();
    const int h = static_cast<int>(size.y / 2.0f);
    const int w = static_cast<int>(size.x / 2.0f);
    if (m_rand.Next(1, 3) == 1) {
        m_targetX = GetRandomTarget(h + 50, h + 100);
        m_targetY = GetRandomTarget(0, w + 100);
    } else {
        m_targetY = GetRandomTarget(w + 50, w + 100);
        m_targetX = GetRandomTarget(0, h + 100);
    }
    SetScale(static_cast<float>(m_rand.Next(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(m_rand.Next(0, 360)));
    SetAlpha(0.0f);
    InitTween();
}

void PtdSpread::InitTween() {
    if (!m_tweenMove) {
        return;
    }
    // The X range holds hundredths of a second here, not a speed: 100 to 249 gives a flight of
    // 1.00 to 2.49 seconds.
    m_flightTime = static_cast<float>(m_rand.Next(m_speedXRange.min, m_speedXRange.max)) / 100.0f;
    Tween::MoveData& move = m_moveData.front();
    move.m_pos = {m_targetX, m_targetY};
    // A fresh range is clamped again: a negative time from scene data flies at once.
    move.m_tween.Time().m_duration = Generic::RangeData(m_flightTime);
    m_tweenMove->Stop();
    m_tweenMove->Play();
    // Emptied first so that a replay cannot list the tween twice, which would advance it twice per
    // update.
    m_tweens.clear();
    m_tweens.push_back(m_tweenMove.get());
}

void PtdSpread::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    StartShowDelay();
}

void PtdSpread::UpdateMove(float dt) {
    // By index: the completion callback runs inside this loop.
    for (size_t i = 0; i < m_tweens.size();) {
        if (m_tweens[i]->UpdateTween(dt)) {
            ++i;
        } else {
            // Finished: it has called back once and has nothing more to do.
            m_tweens.erase(m_tweens.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void PtdSpread::OnDone() {
    for (Tween::ITween* tween : m_tweens) {
        tween->Stop();
    }
    m_tweens.clear();
    PtdParticle::OnDone();
}

}  // namespace Vantry::Pretend
