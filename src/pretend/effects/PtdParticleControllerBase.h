#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "util/CRandom.h"

namespace Vantry::Platform {
class Image;
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

class PtdCircularParticle;
class PtdParticle;

// What the particle controllers share: particles of one kind made once below the controller from a
// template, the area they play in, the seeded sprite choice, a frame of every particle while they play, and
// letting go of what the stage frees. Made for PtdParticle and PtdCircularParticle.
template <class TParticle>
class PtdParticleControllerBase : public PtdComponentActive, public IUpdateableComponent {
public:
    // Listens for freed nodes, seeds the sprite choice when a seed was given, and without an area plays in
    // the controller's own node.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    const std::vector<TParticle*>& GetParticles() const { return m_particles; }
    bool IsAnimated() const { return m_isAnimated; }

    // Seeds the sprite choice; before initialisation the seed is kept for it.
    virtual void SetRandomSeed(std::uint64_t seed);

    std::vector<const Platform::Sprite*> m_sprites;
    Platform::Node* m_template = nullptr;
    Platform::Node* m_area = nullptr;
    std::int32_t m_total = 0;
    float m_nativeSizeRatio = 0.0f;

protected:
    // Whether the template can be the first particle, with a `first` particle put on it unless it carries
    // one of this kind already. Logs why not, naming `who`.
    bool AdoptTemplate(const char* who, std::unique_ptr<TParticle> first);
    // Particle `index` made from the adopted template, its image the current one.
    TParticle& BuildParticle(int index);
    // Gives the current image a sprite drawn from [min, max), kept inside the list; the sprite's index, or
    // -1 when there is no image or no sprite.
    int SetSprite(std::int64_t min, std::int64_t max);

    // The area was freed: the controller's own node stands in for it now.
    virtual void OnAreaReplaced() {}
    // One of the particles is being freed.
    virtual void ForgetParticle(TParticle& particle);

    std::vector<TParticle*> m_particles;
    Generic::CRandom m_rand = Generic::CRandom::Unseeded();
    std::optional<std::uint64_t> m_seed;
    bool m_isAnimated = false;
    Platform::Image* m_image = nullptr;

private:
    // Lets go of particles, template and area that are freed.
    void ForgetNode(const Platform::Node& node);

    Platform::FreeListener m_freed;
};

extern template class PtdParticleControllerBase<PtdParticle>;
extern template class PtdParticleControllerBase<PtdCircularParticle>;

}  // namespace Vantry::Pretend
