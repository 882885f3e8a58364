#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/NavigatorSceneEv.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::Pretend {

// Leaves for another scene when one of its patterns matches, playing the pattern's sounds first.
class PtdNavigatorScene : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdNavigatorScene)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_navSceneEvs", m_navSceneEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<NavigatorSceneEv> m_navSceneEvs;

private:
    IGameController* m_gameController = nullptr;
    // None when the run has no audio system: the scene still changes, silently.
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Vantry::Pretend
