/*
 * Builds the particles of one kind from a template and plays them as bursts set off by events. A
 * start event wakes the node and begins each particle's cycle; the base's UpdateComponent then
 * drives the particles, and each reports through OnParticleDone when its cycle ends without
 * looping. m_totalDone counts these reports, and when it reaches the size of m_particles the burst
 * ends and the node is hidden again. Whatever shrinks the list has to keep that count in step.
 */
#include "pretend/effects/PtdParticleController.h"

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/effects/PtdConfetti.h"
#include "pretend/effects/PtdDust.h"
#include "pretend/effects/PtdParticle.h"
#include "pretend/effects/PtdSplash.h"
#include "pretend/effects/PtdSpread.h"
#include "pretend/effects/PtdTwinkle.h"

namespace Vantry::Pretend {

using Platform::Log;

namespace {

std::unique_ptr<PtdParticle> MakeParticle(PtdParticleController::ParticleType type) {
    using Type = PtdParticleController::ParticleType;
    switch (type) {
        case Type::Confetti:
            return std::make_unique<PtdConfetti>();
        case Type::Dust:
            return std::make_unique<PtdDust>();
        case Type::Splash:
            return std::make_unique<PtdSplash>();
        case Type::Spread:
            return std::make_unique<PtdSpread>();
        case Type::Twinkle:
            return std::make_unique<PtdTwinkle>();
    }
    // Reached when m_type holds a number outside the enumeration; BuildParticles then logs it and
    // makes nothing.
    return nullptr;
}

// Each particle draws its own sequence from the controller's seed.
std::uint64_t ParticleSeed(std::uint64_t seed, size_t index) {
    // One is added to the index so that particle 0 does not get the controller's own seed, which
    // already drives the sprite choice. Unsigned overflow simply wraps.
    return seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(index) + 1);
}

}  // namespace

void PtdParticleController::Fields(Platform::FieldVisitor& v) {
    PtdComponentActive::Fields(v);
    v.Field("m_type", m_type);
    v.Field("m_sprites", m_sprites);
    v.Field("m_template", m_template);
    v.Field("m_onStartParticleEv", m_onStartParticleEv);
    v.Field("m_onStopParticleEv", m_onStopParticleEv);
    v.Field("m_limitSpriteSelectionEvs", m_limitSpriteSelectionEvs);
    v.Field("m_area", m_area);
    v.Field("m_isLoop", m_isLoop);
    v.Field("m_total", m_total);
    v.Field("m_nativeSizeRatio", m_nativeSizeRatio);
    v.Field("m_showDelay", m_showDelay);
    v.Field("m_speedXRange", m_speedXRange);
    v.Field("m_speedYRange", m_speedYRange);
}

void PtdParticleController::InitComponent(Core::ISceneStarter& sceneStarter,
                                          IGameController& gameController) {
    // The base has to run first: it fills in a missing m_area and seeds m_rand, and BuildParticles
    // uses both.
    PtdParticleControllerBase::InitComponent(sceneStarter, gameController);
    GetNode().SetActive(false);
    m_isAnimated = false;
    m_totalDone = 0;
    if (m_total <= 0 || !m_particles.empty()) {
        return;
    }
    BuildParticles();
}

void PtdParticleController::BuildParticles() {
    std::unique_ptr<PtdParticle> first = MakeParticle(m_type);
    if (!first) {
        Log::Info("particle controller on " + GetNode().Name() + " has unknown particle kind " +
                  std::to_string(static_cast<int>(m_type)) + ": it makes no particles");
        return;
    }
    if (!AdoptTemplate("particle controller", std::move(first))) {
        return;
    }
    m_particles.reserve(static_cast<size_t>(m_total));
    for (int i = 0; i < m_total; ++i) {
        PtdParticle& particle = BuildParticle(i);
        // Seeded before InitParticle, whose reset may already draw numbers. The list size is this
        // particle's index, the same one SetRandomSeed uses later.
        if (m_seed) {
            particle.SetRandomSeed(ParticleSeed(*m_seed, m_particles.size()));
        }
        SetSprite(0, static_cast<std::int64_t>(m_sprites.size()));
        particle.InitParticle(*this, m_area);
        m_particles.push_back(&particle);
    }
}

void PtdParticleController::SetRandomSeed(std::uint64_t seed) {
    PtdParticleControllerBase::SetRandomSeed(seed);
    for (size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i]->SetRandomSeed(ParticleSeed(seed, i));
    }
}

bool PtdParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        OnParticleStart();
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        // Nothing is cut short: each particle finishes its current cycle and, with looping off,
        // then reports done.
        m_isLoop = false;
        return true;
    }
    for (const LimitSpriteSelectionEv& limit : m_limitSpriteSelectionEvs) {
        if (!limit.Matches(ev, scope, false)) {
            continue;
        }
        // The end is inclusive; widened so that the largest int does not wrap.
        const std::int64_t end = static_cast<std::int64_t>(limit.m_limitEnd) + 1;
        // With limits 2 and 4, end is 5 and each particle gets its own draw from sprites 2, 3 and
        // 4. SetSprite works on m_image, so that is pointed at each particle in turn.
        for (PtdParticle* particle : m_particles) {
            m_image = particle->GetNode().GetImage();
            SetSprite(limit.m_limitStart, end);
        }
        return true;
    }
    return false;
}

void PtdParticleController::OnParticleStart() {
    // Without particles a start would leave the controller busy for good.
    if (m_isAnimated || m_particles.empty()) {
        return;
    }
    GetNode().SetActive(true);
    m_isAnimated = true;
    m_totalDone = 0;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i]->OnInitTimerShow();
    }
}

void PtdParticleController::OnParticleStop() {
    OnParticleDone();
}

void PtdParticleController::OnParticleDone() {
    ++m_totalDone;
    if (m_totalDone < static_cast<int>(m_particles.size())) {
        return;
    }
    EndBurst();
}

void PtdParticleController::EndBurst() {
    m_isAnimated = false;
    m_totalDone = 0;
    GetNode().SetActive(false);
    Log::Debug("PARTICLE DONE");
}

void PtdParticleController::OnAreaReplaced() {
    for (PtdParticle* particle : m_particles) {
        particle->SetArea(m_area);
    }
}

void PtdParticleController::ForgetParticle(PtdParticle& particle) {
    // Put away in this burst: it was counted as done.
    if (m_isAnimated && !particle.IsPlaying() && particle.RunningTimer() == nullptr && m_totalDone > 0) {
        // With two of three particles done, freeing a done one leaves 1 of 2 and the burst goes
        // on; without this step 2 of 2 would end it while the last one still plays.
        --m_totalDone;
    }
    std::erase(m_particles, &particle);
    // A freed particle sends no report, so if it was the last one outstanding, the burst has to be
    // ended here.
    if (m_isAnimated && m_totalDone >= static_cast<int>(m_particles.size())) {
        EndBurst();
    }
}

}  // namespace Vantry::Pretend
