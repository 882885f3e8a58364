/*
 * Forwards play, stop and update calls to a CTweenChainer that exists only from Start on. Until
 * then the calls do nothing, and a Play made too early is not kept for later.
 */
#include "tween/TweenChainer.h"

#include "platform/ForgetFreed.h"
#include "platform/Node.h"

namespace Vantry::Tween {

void TweenChainer::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenerType", m_tweenerType);
    v.Field("m_playOnAwake", m_playOnAwake);
}

void TweenChainer::Start() {
    m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
    m_tweener->Add(GetNode(), true);
    // Set up after m_tweener exists, as the lambda uses it unchecked. A node may carry several
    // tweens, so every behaviour is tried.
    Platform::ListenInStageOf(m_freed, GetNode(), [this](const Platform::Node& n) {
        for (size_t i = 0; i < n.BehaviourCount(); ++i) {
            // Behaviours that are not tweens cast to null and are passed over.
            if (auto* tween = dynamic_cast<ITween*>(n.BehaviourAt(i))) {
                m_tweener->Remove(*tween);
            }
        }
    });
    Replay();
}

void TweenChainer::Update(float dt) {
    if (m_tweener != nullptr) {
        m_tweener->Update(dt);
    }
}

void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener != nullptr) {
        m_tweener->PlayExistingTween(tweenId);
    }
}

void TweenChainer::Stop() {
    if (m_tweener != nullptr) {
        m_tweener->Stop();
    }
}

void TweenChainer::FastForward() {
    if (m_tweener != nullptr) {
        m_tweener->FastForward();
    }
}

void TweenChainer::Replay() {
    if (m_tweener == nullptr) {
        return;
    }
    FastForward();
    m_tweener->PlayExistingTween(m_playOnAwake);
}

}  // namespace Vantry::Tween
