#pragma once

#include <functional>
#include <string>

#include "core/ISystem.h"
#include "platform/Behaviour.h"

namespace Vantry::Pretend {

// Answers whether a scene may be opened.
using OpenSceneCondition = std::function<bool(const std::string& sceneId)>;

// The pretend-play global system: asked by the game controller before it leaves for another scene.
class PtdSystem : public Platform::Behaviour, public Core::ISystem {
public:
    VANTRY_BEHAVIOUR(PtdSystem)

    void InitSystem() override {}
    void StartSystem(Core::VantryEngine& /*gameEngine*/) override {}
    void UpdateSystem(float /*dt*/) override {}
    void OnChangeScene(int /*index*/) override {}
    // True unless a condition is set and refuses the id.
    virtual bool CanOpenScene(const std::string& id);
    // The clip name of the music playing now; empty when this system plays none. The game's system knows it.
    virtual std::string GetCurrentBGM() const { return {}; }

    OpenSceneCondition OpenSceneConditions;
};

}  // namespace Vantry::Pretend
