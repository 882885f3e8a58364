#pragma once

#include <cstdint>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"
#include "pretend/effects/IParticle.h"
#include "pretend/effects/PtdParticleController.h"
#include "util/CRandom.h"
#include "util/Timer.h"

namespace Vantry::Platform {
class Image;
class LayoutRect;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// One particle of a particle controller, on its own node. It waits a delay, fades in, moves as its kind
// says, fades out, and is then played again or put away. The kinds derive from it. Everything it needs is
// made when it is initialised, so playing it again makes nothing new.
class PtdParticle : public Platform::Behaviour, public IParticle {
public:
    using Range = PtdParticleController::ParticleRangeCustomization;

    void InitParticle(PtdParticleController& controller, Platform::Node* area) override;
    void UpdateParticle(float dt) override;
    virtual void UpdateMove(float /*dt*/) {}
    virtual void UpdateShow(float dt);
    virtual void UpdateHide(float dt);
    virtual void UpdateTimer(float dt);
    void OnHide() override;
    void OnInitTimerShow() override;
    void OnShow() override;
    virtual void OnDone();
    void ResetParticle() override {}

    // The kind's default range unless the controller gives one.
    void SetShowDelay(Range defaultRange);
    void SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY);
    void SetRandomSeed(std::uint64_t seed) { m_rand = Generic::CRandom(seed); }
    void SetArea(Platform::Node* area) { m_area = area; }

    bool IsPlaying() const { return m_isPlaying; }
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }
    // The delay or visible-time timer that runs, if any.
    const Chrono::Timer* RunningTimer() const { return m_timer ? &*m_timer : nullptr; }
    float SpeedX() const { return m_speedX; }
    float SpeedY() const { return m_speedY; }
    float SpeedR() const { return m_speedR; }
    float AlphaInc() const { return m_alphaInc; }
    Range ShowDelay() const { return m_showDelay; }
    Range SpeedXRange() const { return m_speedXRange; }
    Range SpeedYRange() const { return m_speedYRange; }

protected:
    // Starts the delay before showing, drawn from the show-delay range in hundredths of a second.
    void StartShowDelay();
    void StartTimer(float seconds) { m_timer.emplace(seconds); }
    // Size of the particle area now.
    Platform::Vector2 AreaSize() const;
    Platform::Vector2 Position() const;
    void SetPosition(Platform::Vector2 pos);
    float Rotation() const;
    void SetRotation(float degrees);
    void SetScale(float s);
    float Alpha() const;
    void SetAlpha(float a);
    // A draw of [a, b) negated when a second draw of [1, 3) gives 1.
    int SignedNext(int a, int b);
    // Nearest integer, halves to even.
    static int Round(float v);
    PtdParticleController* Controller() const { return m_controller; }

    Platform::Node* m_area = nullptr;
    Platform::LayoutRect* m_rectTransform = nullptr;
    Platform::Image* m_image = nullptr;
    Generic::CRandom m_rand = Generic::CRandom::Unseeded();
    std::optional<Chrono::Timer> m_timer;
    PtdParticleController* m_controller = nullptr;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    float m_speedR = 0.0f;
    float m_alphaInc = 0.0f;
    Range m_showDelay;
    Range m_speedXRange;
    Range m_speedYRange;
};

}  // namespace Vantry::Pretend
