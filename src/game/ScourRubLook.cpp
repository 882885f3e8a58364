/*
 * Ties the alpha of a picture to a drag counter. InitComponent finds the receiver on the owning
 * object and keeps the picture's first alpha as the full value. Wanted turns the count into a
 * target alpha, which OnStartGame sets at once and UpdateComponent approaches frame by frame.
 */
#include "game/ScourRubLook.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/input/PtdDragCounterReceiver.h"

namespace Ostrel::Cleaning {

void ScourRubLook::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                 Vantry::Pretend::IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_target == nullptr) {
        m_target = &GetNode();
    }
    m_spot = Owner() != nullptr
                 ? Owner()->ComponentSystem().GetComponent<Vantry::Pretend::PtdDragCounterReceiver>()
                 : nullptr;
    if (m_spot == nullptr) {
        Vantry::Platform::Log::Info("rub look on " + GetNode().Name() + " has no spot to follow");
    }
    // Read before anything here calls SetAlpha: a later reading would take a half-faded picture
    // for the full one.
    if (m_target->GetImage() != nullptr) {
        m_full = m_target->GetImage()->Alpha();
    }
}

// Reads m_spot without a test, so callers check it first. With m_full at 1 and a maximum of 4, a
// count of 1 gives 0.75, and a count of 4 or more gives 0. A maximum below 1 counts as 1, which
// avoids a division by zero.
float ScourRubLook::Wanted() const {
    const int rubs = std::max(1, m_spot->m_maxCounter);
    const float left =
        1.0f - static_cast<float>(std::clamp(m_spot->Counter(), 0, rubs)) / static_cast<float>(rubs);
    return m_full * left;
}

void ScourRubLook::OnStartGame() {
    // Loaded rubs show at once, not as a fade when the child comes back.
    if (m_spot != nullptr && m_target->GetImage() != nullptr) {
        m_target->GetImage()->SetAlpha(Wanted());
    }
}

void ScourRubLook::UpdateComponent(float dt) {
    Vantry::Platform::Image* image = m_target != nullptr ? m_target->GetImage() : nullptr;
    if (m_spot == nullptr || image == nullptr) {
        return;
    }
    const float wanted = Wanted();
    // One rub's share of the picture goes in m_fadeTime, however many rubs the spot takes.
    const float share = m_full / static_cast<float>(std::max(1, m_spot->m_maxCounter));
    // With m_full at 1, 4 rubs and a fade time of 0.3, a frame of 0.03 seconds moves the alpha by
    // 0.025. Without a fade time the step spans the whole range from 0 to 1.
    const float step = m_fadeTime > 0.0f ? dt * share / m_fadeTime : 1.0f;
    const float now = image->Alpha();
    // The limits stop the alpha exactly at the target; it also climbs again if the count goes
    // down.
    image->SetAlpha(now > wanted ? std::max(wanted, now - step) : std::min(wanted, now + step));
}

}  // namespace Ostrel::Cleaning
