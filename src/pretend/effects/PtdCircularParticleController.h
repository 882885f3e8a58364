#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "util/CRandom.h"

namespace Vantry::Platform {
class Image;
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

class PtdCircularParticle;

// A ring of sprite particles, evenly spaced on a circle, that turns about its centre from a start event to
// a stop event.
class PtdCircularParticleController : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdCircularParticleController)

    // Radians per second when the scene gives none.
    static constexpr float kDefaultSpeed = 3.0f;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_sprites", m_sprites);
        v.Field("m_colors", m_colors);
        v.Field("m_template", m_template);
        v.Field("m_onStartParticleEv", m_onStartParticleEv);
        v.Field("m_onStopParticleEv", m_onStopParticleEv);
        v.Field("m_area", m_area);
        v.Field("m_total", m_total);
        v.Field("m_nativeSizeRatio", m_nativeSizeRatio);
        v.Field("m_speed", m_speed);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    void OnParticleStart();
    void OnParticleStop();
    const std::vector<PtdCircularParticle*>& GetParticles() const { return m_particles; }

    // Seeds the sprite choice; before initialisation it is kept for it.
    void SetRandomSeed(std::uint64_t seed) {
        m_seed = seed;
        m_rand = Generic::CRandom(seed);
    }
    bool IsAnimated() const { return m_isAnimated; }

    std::vector<const Platform::Sprite*> m_sprites;
    std::vector<Platform::Color> m_colors;
    Platform::Node* m_template = nullptr;
    std::vector<BaseReceiverEv> m_onStartParticleEv;
    std::vector<BaseReceiverEv> m_onStopParticleEv;
    Platform::Node* m_area = nullptr;
    std::int32_t m_total = 0;
    float m_nativeSizeRatio = 0.0f;
    float m_speed = 0.0f;

private:
    void AddParticleScript();
    void SetImage(std::int64_t min, std::int64_t max);
    void ParticlesDone();
    // Lets go of particles, template and area that are freed.
    void ForgetNode(const Platform::Node& node);

    std::vector<PtdCircularParticle*> m_particles;
    Generic::CRandom m_rand = Generic::CRandom::Unseeded();
    std::optional<std::uint64_t> m_seed;
    bool m_isAnimated = false;
    // Number of colours, or -1 without any.
    int m_totalColor = -1;
    Platform::Image* m_image = nullptr;
    Platform::Color m_templateColor = Platform::Color::White();
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
