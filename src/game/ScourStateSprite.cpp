/*
 * Turns the tappable's index into a picture: InitComponent finds the tappable on the owning object
 * and settles the target node, and each UpdateComponent call sets the sprite at that index on the
 * target's image.
 */
#include "game/ScourStateSprite.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/input/PtdTappable.h"

namespace Ostrel::Cleaning {

void ScourStateSprite::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                     Vantry::Pretend::IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_target == nullptr) {
        m_target = &GetNode();
    }
    m_tappable = Owner() != nullptr ? Owner()->ComponentSystem().GetComponent<Vantry::Pretend::PtdTappable>()
                                    : nullptr;
    if (m_tappable == nullptr) {
        Vantry::Platform::Log::Info("state sprite on " + GetNode().Name() + " has no tappable to follow");
    }
}

void ScourStateSprite::UpdateComponent(float /*dt*/) {
    if (m_tappable == nullptr || m_target == nullptr || m_target->GetImage() == nullptr) {
        return;
    }
    const int idx = m_tappable->Index();
    // An index outside the list or an unset entry leaves the image with the sprite it had: with
    // two sprites, an index of 2 changes nothing.
    if (idx < 0 || idx >= static_cast<int>(m_sprites.size()) || m_sprites[idx] == nullptr) {
        return;
    }
    m_target->GetImage()->SetSprite(m_sprites[idx]);
}

}  // namespace Ostrel::Cleaning
