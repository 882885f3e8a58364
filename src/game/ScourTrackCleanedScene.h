#pragma once

#include "pretend/PtdComponentActive.h"

namespace Ostrel::Cleaning {

class ScourPersister;

// Announces, at every start of its scene, the room cleaned last: "ev_" followed by its name.
class ScourTrackCleanedScene : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(ScourTrackCleanedScene)

    static constexpr const char* kEventPrefix = "ev_";

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void OnStartGame() override;

private:
    ScourPersister* m_scourPersister = nullptr;
};

}  // namespace Ostrel::Cleaning
