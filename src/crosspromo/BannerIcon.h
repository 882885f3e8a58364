#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "crosspromo/CrossPromoIcon.h"
#include "platform/Vector2.h"
#include "tween/CTweenChainer.h"
#include "util/CRandom.h"
#include "util/Timer.h"

namespace CrossPromo {

// An icon slot of the banner: wiggles now and then while the banner shows.
class BannerIcon : public CrossPromoIcon {
public:
    VANTRY_BEHAVIOUR(BannerIcon)

    void InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize) override;
    void UpdateIcon(float dt);
    float GetX() const;
    float GetY() const;
    void SetPosition(Vantry::Platform::Vector2 pos);
    // Waits 1 to 6 whole seconds before the next wiggle, unless a wait runs.
    void StartDelayAnimation();
    void StartAnimation();
    bool IsWaiting() const { return m_timer.has_value(); }
    void SetRandomSeed(std::uint64_t seed) { m_rand = Vantry::Generic::CRandom(seed); }
    Vantry::Tween::CTweenChainer& MoveTween() { return *m_moveTween; }

private:
    std::optional<Vantry::Chrono::Timer> m_timer;
    std::unique_ptr<Vantry::Tween::CTweenChainer> m_moveTween =
        std::make_unique<Vantry::Tween::CTweenChainer>();
    Vantry::Generic::CRandom m_rand{0};
};

}  // namespace CrossPromo
