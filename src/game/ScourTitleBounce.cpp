#include "game/ScourTitleBounce.h"

#include <cmath>
#include <numbers>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Fields.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"

namespace Ostrel::Cleaning {

using namespace Vantry::Platform;

void ScourTitleBounce::Fields(FieldVisitor& v) {
    v.Field("m_bounceTime", m_bounceTime);
    v.Field("m_squash", m_squash);
    v.Field("m_colors", m_colors);
    v.Field("m_hint", m_hint);
    v.Field("m_sound", m_sound);
}

void ScourTitleBounce::Start() {
    // Players take the effect volume only once the music names are known and a volume is set. Until the game
    // system does that at start-up, the title does it for its own pop.
    if (auto* sfx = Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance())) {
        sfx->SetBGMName("bg_menu", "bg_game", "bg_intro");
        sfx->SetVolume(sfx->Volume());
    }
}

void ScourTitleBounce::Awake() {
    GetNode().GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                                 [this](const PointerEventData& d) { OnTap(d); });
}

void ScourTitleBounce::OnDestroy() {
    if (auto* t = GetNode().GetEventTrigger()) {
        t->RemoveAll(this);
    }
}

void ScourTitleBounce::OnTap(const PointerEventData&) {
    ++m_taps;
    m_time = 0.0f;
    if (!m_colors.empty()) {
        if (Image* img = GetNode().GetImage()) {
            img->SetColor(m_colors[static_cast<size_t>(m_taps) % m_colors.size()]);
        }
    }
    if (m_hint != nullptr) {
        m_hint->SetActive(false);
    }
    if (!m_sound.empty()) {
        if (auto* sfx = Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance())) {
            sfx->PlaySound(m_sound, 1, 0.0f, false);
        }
    }
}

void ScourTitleBounce::Update(float dt) {
    if (!IsBouncing()) {
        return;
    }
    m_time += dt;
    const float t = m_bounceTime > 0 ? std::min(m_time / m_bounceTime, 1.0f) : 1.0f;
    // Two and a half wobbles that die away: wide when flat, tall when thin.
    const float wobble = m_squash * (1.0f - t) * std::sin(t * 5.0f * std::numbers::pi_v<float>);
    GetNode().Rect().SetLocalScale({1.0f + wobble, 1.0f - wobble});
}

}  // namespace Ostrel::Cleaning
