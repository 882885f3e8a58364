#pragma once

#include <memory>
#include <string>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/logic/IRespawnable.h"

namespace Vantry::Platform {
class Node;
}
namespace Vantry::Tween {
class CTweenScale;
}

namespace Vantry::Pretend {

class PtdObject;

// Brings its object back after it was destroyed: at its start place (or a set one), at scale 0, growing
// back with a bounce once `m_respawnTime` has passed, in a third of that time.
class PtdRespawnable : public PtdComponentBase, public IRespawnable {
public:
    VANTRY_BEHAVIOUR(PtdRespawnable)

    PtdRespawnable();
    ~PtdRespawnable() override;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_respawnTime", m_respawnTime);
        v.Field("m_hasRespawnPos", m_hasRespawnPos);
        v.Field("m_respawnPos", m_respawnPos);
        v.Field("m_hasRespawnTween", m_hasRespawnTween);
        v.Field("m_respawnTweenId", m_respawnTweenId);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Puts the object back and starts its growth.
    void Reinit() override;

    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool respawned) override { m_hasRespawned = respawned; }
    bool Respawn(float dt) override;

    // The wait in seconds; a negative or unset time is no wait.
    float RespawnTime() const;
    Platform::Vector2 OriginPos() const { return m_originPos; }

    float m_respawnTime = 0.0f;
    bool m_hasRespawnPos = false;
    Platform::Vector2 m_respawnPos;
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;

private:
    void CacheInitialState();
    void Forget(const Platform::Node& node);

    std::unique_ptr<Tween::CTweenScale> m_tween;
    Platform::Vector2 m_originPos;
    float m_originRotation = 0.0f;
    PtdObject* m_originParent = nullptr;
    Platform::Node* m_originTrasformParent = nullptr;
    bool m_hasRespawned = false;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
