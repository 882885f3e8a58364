/*
 * Builds a ring of particles at init and shows or hides it on events. InitComponent settles the
 * speed and colour count, has AddParticleScript make the particles, and leaves the ring hidden.
 * OnReceiveEvent then leads to OnParticleStart or OnParticleStop, which switch the controller's
 * node and all particles together.
 */
#include "pretend/effects/PtdCircularParticleController.h"

#include <memory>
#include <numbers>
#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/effects/PtdCircularParticle.h"
#include "util/FloatCompare.h"

namespace Vantry::Pretend {

void PtdCircularParticleController::InitComponent(Core::ISceneStarter& sceneStarter,
                                                  IGameController& gameController) {
    PtdParticleControllerBase::InitComponent(sceneStarter, gameController);
    // A speed close to 0 counts as not set, so a scene cannot ask for a ring that stands still.
    // The default of 3 takes about 2.1 seconds for a turn; a negative speed is kept and turns the
    // ring clockwise.
    if (Generic::Approximately(m_speed, 0.0f)) {
        m_speed = kDefaultSpeed;
    }
    m_totalColor = m_colors.empty() ? -1 : static_cast<int>(m_colors.size());
    // A second init keeps the particles already made instead of adding another ring.
    if (m_total > 0 && m_particles.empty()) {
        AddParticleScript();
    }
    GetNode().SetActive(false);
}

void PtdCircularParticleController::AddParticleScript() {
    if (!AdoptTemplate("circular particle controller", std::make_unique<PtdCircularParticle>())) {
        return;
    }
    const float width = m_area->Rect().Size().x;
    // Read before the loop, because the first particle is the template itself and SetImage may
    // tint it.
    m_templateColor = m_template->GetImage()->GetColor();
    m_particles.reserve(static_cast<size_t>(m_total));
    for (int i = 0; i < m_total; ++i) {
        PtdCircularParticle& particle = BuildParticle(i);
        SetImage(0, static_cast<std::int64_t>(m_sprites.size()));
        const float angle =
            static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(m_total);
        // With 4 particles in an area 200 wide, the radius is 100 and the angles are 0, 90, 180
        // and 270 degrees, here in radians.
        particle.InitParticle(m_area, angle, width * 0.5f, m_speed);
        m_particles.push_back(&particle);
    }
}

void PtdCircularParticleController::SetImage(std::int64_t min, std::int64_t max) {
    const int index = SetSprite(min, max);
    if (index < 0) {
        return;
    }
    // Copies are made from the first particle, tint and all: an untinted sprite goes back to the
    // template's own colour.
    const bool hasColor = m_totalColor >= 0 && index < m_totalColor &&
                          m_colors[static_cast<size_t>(index)] != Platform::Color::White();
    // Colours pair with sprites by index: with 3 sprites and 2 colours, the last sprite gets the
    // template's colour. White stands for no tint.
    m_image->SetColor(hasColor ? m_colors[static_cast<size_t>(index)] : m_templateColor);
}

bool PtdCircularParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    // Start patterns are tried first, so an event that matches both lists counts as a start, even
    // while the ring is turning.
    for (const BaseReceiverEv& pattern : m_onStartParticleEv) {
        if (pattern.Matches(ev, scope, false)) {
            OnParticleStart();
            return true;
        }
    }
    for (const BaseReceiverEv& pattern : m_onStopParticleEv) {
        if (pattern.Matches(ev, scope, false)) {
            OnParticleStop();
            return true;
        }
    }
    return false;
}

void PtdCircularParticleController::OnParticleStart() {
    // A repeated start must not throw the turning particles back to their starting places.
    if (m_isAnimated || GetNode().IsActiveSelf()) {
        return;
    }
    GetNode().SetActive(true);
    m_isAnimated = true;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i]->OnStart();
    }
}

void PtdCircularParticleController::OnParticleStop() {
    GetNode().SetActive(false);
    m_isAnimated = false;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i]->OnStop();
    }
    ParticlesDone();
}

void PtdCircularParticleController::ParticlesDone() {
    Platform::Log::Debug("PARTICLE DONE");
    GetNode().SetActive(false);
}

}  // namespace Vantry::Pretend
