#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/EnumCount.h"
#include "platform/Fields.h"
#include "pretend/effects/PtdParticleControllerBase.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Platform {
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

class PtdParticle;

// Owns a fixed set of sprite particles, made once at initialisation, and plays them as a burst: each
// particle waits, fades in, moves in the manner of the controller's kind, fades out, and then plays again
// (looping) or is put away. A burst that is not looping hides the controller when its last particle is done.
class PtdParticleController : public PtdParticleControllerBase<PtdParticle> {
public:
    VANTRY_BEHAVIOUR(PtdParticleController)

    enum class ParticleType : std::int32_t { Confetti = 0, Dust = 1, Splash = 2, Spread = 3, Twinkle = 4 };

    // A half-open integer range [min, max); a range whose max is not above its min always gives its min.
    // Times are in hundredths of a second, speeds in layout units per second.
    struct ParticleRangeCustomization {
        std::int32_t min = 0;
        std::int32_t max = 0;

        ParticleRangeCustomization() = default;
        ParticleRangeCustomization(std::int32_t minRange, std::int32_t maxRange)
            : min(minRange), max(maxRange) {}
        // (0, 0) from scene data leaves a kind's default in force.
        bool IsUnset() const { return min == 0 && max == 0; }
        void Fields(Platform::FieldVisitor& v) {
            v.Field("min", min);
            v.Field("max", max);
        }
    };

    using LimitSpriteSelectionEv = Pretend::LimitSpriteSelectionEv;

    // Defined where the kind enumeration is complete with its count.
    void Fields(Platform::FieldVisitor& v) override;

    // Builds the particles.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Starts a burst unless one is playing or there is nothing to play.
    void OnParticleStart();
    // Counts one finished particle; the burst ends when every particle has finished.
    void OnParticleStop();

    // Seeds the sprite choice and every particle (each its own sequence). Before initialisation the seed is
    // kept for the particles still to be made.
    void SetRandomSeed(std::uint64_t seed) override;

    bool IsLoop() const { return m_isLoop; }
    int TotalDone() const { return m_totalDone; }
    Platform::Node* Area() const { return m_area; }

    ParticleType m_type = ParticleType::Confetti;
    BaseReceiverEv m_onStartParticleEv;
    BaseReceiverEv m_onStopParticleEv;
    std::vector<LimitSpriteSelectionEv> m_limitSpriteSelectionEvs;
    bool m_isLoop = false;
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;

private:
    friend class PtdParticle;
    // A particle has been put away.
    void OnParticleDone();
    void OnAreaReplaced() override;
    // A particle freed while a burst plays no longer counts towards its end.
    void ForgetParticle(PtdParticle& particle) override;
    void EndBurst();
    void BuildParticles();

    int m_totalDone = 0;
};

}  // namespace Vantry::Pretend

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::PtdParticleController::ParticleType> = 5;
