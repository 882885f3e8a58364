#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Fields.h"
#include "pretend/effects/PtdParticleControllerBase.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

class PtdCircularParticle;

// A ring of sprite particles, evenly spaced on a circle, that turns about its centre from a start event to
// a stop event.
class PtdCircularParticleController : public PtdParticleControllerBase<PtdCircularParticle> {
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

    void OnParticleStart();
    void OnParticleStop();

    std::vector<Platform::Color> m_colors;
    std::vector<BaseReceiverEv> m_onStartParticleEv;
    std::vector<BaseReceiverEv> m_onStopParticleEv;
    float m_speed = 0.0f;

private:
    void AddParticleScript();
    // A sprite drawn from [min, max) for the current image, tinted with its colour.
    void SetImage(std::int64_t min, std::int64_t max);
    void ParticlesDone();

    // Number of colours, or -1 without any.
    int m_totalColor = -1;
    Platform::Color m_templateColor = Platform::Color::White();
};

}  // namespace Vantry::Pretend
