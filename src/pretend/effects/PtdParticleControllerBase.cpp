/*
 * Holds the parts common to the particle controllers, compiled here for the particle kinds named
 * at the end. The building calls depend on their order: InitComponent, AdoptTemplate once, then
 * BuildParticle and SetSprite for each particle, with m_image carrying the current image between
 * those two. After that UpdateComponent drives the particles while a burst plays, and ForgetNode
 * drops pointers to nodes the stage frees.
 */
#include "pretend/effects/PtdParticleControllerBase.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/effects/ParticleNodes.h"
#include "pretend/effects/PtdCircularParticle.h"
#include "pretend/effects/PtdParticle.h"

namespace Vantry::Pretend {

template <class TParticle>
void PtdParticleControllerBase<TParticle>::InitComponent(Core::ISceneStarter& sceneStarter,
                                                         IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (GetNode().GetStage() != nullptr) {
        m_freed.Listen(*GetNode().GetStage(), [this](const Platform::Node& n) { ForgetNode(n); });
    }
    if (m_seed) {
        // Restarts the sequence, so draws made before initialisation do not shift the sprite
        // choice.
        m_rand = Generic::CRandom(*m_seed);
    }
    if (m_area == nullptr) {
        m_area = &GetNode();
    }
}

template <class TParticle>
void PtdParticleControllerBase<TParticle>::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) {
        return;
    }
    // By index, and the list never changes after initialisation: whatever a particle's update sets off
    // leaves the loop sound.
    for (size_t i = 0; i < m_particles.size(); ++i) {
        // The size is read again on each pass, so the index stays within the list even if
        // ForgetParticle erases an entry meanwhile.
        m_particles[i]->UpdateParticle(dt);
    }
}

template <class TParticle>
void PtdParticleControllerBase<TParticle>::SetRandomSeed(std::uint64_t seed) {
    m_seed = seed;
    m_rand = Generic::CRandom(seed);
}

template <class TParticle>
bool PtdParticleControllerBase<TParticle>::AdoptTemplate(const char* who, std::unique_ptr<TParticle> first) {
    if (!ParticleNodes::CanUseTemplate(GetNode(), m_template, who)) {
        return false;
    }
    // A template that already carries a particle (a scene set up by hand) keeps it.
    if (m_template->GetBehaviour<TParticle>() == nullptr) {
        m_template->AddBehaviour(std::move(first));
    }
    return true;
}

template <class TParticle>
TParticle& PtdParticleControllerBase<TParticle>::BuildParticle(int index) {
    Platform::Node& node = ParticleNodes::MakeParticleNode(GetNode(), *m_template, index);
    m_image = node.GetImage();
    // The dereference relies on AdoptTemplate having succeeded, which leaves a TParticle on the
    // template.
    return *node.GetBehaviour<TParticle>();
}

template <class TParticle>
int PtdParticleControllerBase<TParticle>::SetSprite(std::int64_t min, std::int64_t max) {
    if (m_image == nullptr) {
        return -1;
    }
    return ParticleNodes::SetSprite(*m_image, m_sprites, min, max, m_nativeSizeRatio, m_rand);
}

template <class TParticle>
void PtdParticleControllerBase<TParticle>::ForgetParticle(TParticle& particle) {
    std::erase(m_particles, &particle);
}

template <class TParticle>
void PtdParticleControllerBase<TParticle>::ForgetNode(const Platform::Node& node) {
    if (&node == &GetNode() || node.IsAncestorOf(&GetNode())) {
        // The controller goes too.
        m_particles.clear();
        m_template = nullptr;
        m_area = nullptr;
        m_isAnimated = false;
        m_freed.Stop();
        return;
    }
    // These checks do not exclude one another: the template may itself be one of the particles,
    // and then it also has to leave m_particles below.
    if (&node == m_template) {
        m_template = nullptr;
    }
    if (&node == m_area) {
        m_area = &GetNode();
        // Particles may hold their own copy of the area pointer and need the new one.
        OnAreaReplaced();
    }
    auto* particle = node.GetBehaviour<TParticle>();
    if (particle != nullptr &&
        std::find(m_particles.begin(), m_particles.end(), particle) != m_particles.end()) {
        ForgetParticle(*particle);
    }
}

// The member bodies live in this source file, so a further particle kind needs its own line here
// to link.
template class PtdParticleControllerBase<PtdParticle>;
template class PtdParticleControllerBase<PtdCircularParticle>;

}  // namespace Vantry::Pretend
