#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/CComponentable.h"
#include "pretend/IComponent.h"
#include "pretend/SaveObjectData.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"

namespace Vantry::Core {
class ISceneStarter;
}
namespace Vantry::Platform {
class LayoutRect;
}
namespace Vantry::Tween {
class CTweenChainer;
}
namespace Vantry::UI {
class CGestureHandler;
}

namespace Vantry::Pretend {

class IActiveComponent;
class IGameController;
class IUpdateableComponent;
class PtdParticleController;

// One interactive thing of a pretend-play scene, identified by its node's name. It gathers the components
// of its node and of the plain nodes below it, carries its saved record, and passes the game controller's
// calls on to its components.
class PtdObject : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(PtdObject)

    // Longest chain of parents walked when looking for a loop.
    static constexpr int kMaxParentChain = 4096;

    PtdObject();
    ~PtdObject() override;

    void Fields(Platform::FieldVisitor& v) override { v.Field("m_isSaveable", m_isSaveable); }

    // Lifecycle, driven by the game controller one phase at a time for every object.
    void Setup();
    void OnAwakeGame();
    void InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller);
    void OnLoad(std::shared_ptr<SaveObjectData> data);
    void OnStartGame();
    void UpdateObject(float dt);

    // Every active component sees the event, whatever the earlier ones answered.
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    // Writes position and parent into the record and hands the record out.
    std::shared_ptr<SaveObjectData> OnSave();
    bool IsSibling(const PtdObject* other) const;
    // Whether `object` is this object or lies on its chain of parents.
    bool HasAncestorObject(const PtdObject* object) const;

    // Lets go of what it keeps on a node about to be freed: the components and tweens there, and its parent
    // when that object lives there.
    void ForgetNode(const Platform::Node& node);

    // Whether `parent` may become this object's parent: it is neither this object nor inside it, and does
    // not already belong to it (no loop of parents).
    bool CanTakeParent(const PtdObject& parent) const;
    // Whether this object's node may move below `area`: the area is not the object's node nor inside it.
    bool CanBePlacedIn(const Platform::Node& area) const;
    // While set, a save writes this position instead of the current one: where a glide under way will end,
    // in the space the object will end in.
    void HoldSavedPosition(std::optional<Platform::Vector2> pos) { m_heldPosition = pos; }

    // Creates the gesture handler of the root node on first request.
    UI::CGestureHandler& InitGestureHandler();
    void SetParent(PtdObject* parent) { m_parent = parent; }
    void SetParticles(std::vector<PtdParticleController*> particles) { m_particles = std::move(particles); }

    const std::string& ObjectId() const { return m_objectId; }
    PtdObject* Parent() const { return m_parent; }
    bool IsSaveable() const { return m_isSaveable; }
    void SetSaveable(bool saveable) { m_isSaveable = saveable; }
    bool IsInAction() const { return m_isInAction; }
    void SetInAction(bool inAction) { m_isInAction = inAction; }
    bool IsDestroyed() const { return m_isDestroyed; }
    // Kept in the saved record too: a swallowed object is still gone when the scene is loaded again.
    void SetDestroyed(bool destroyed);
    Platform::LayoutRect& RootTransform() const;
    const CComponentable<IComponent>& ComponentSystem() const { return m_componentSystem; }
    Tween::CTweenChainer& Tweener() const { return *m_tweener; }
    // None until a component asks for it.
    UI::CGestureHandler* Gestures() const { return m_gestures.get(); }
    SaveObjectData& ObjectData() { return *m_objectData; }
    const SaveObjectData& ObjectData() const { return *m_objectData; }
    const std::shared_ptr<SaveObjectData>& ObjectDataShared() const { return m_objectData; }
    const std::vector<PtdParticleController*>& Particles() const { return m_particles; }
    const std::vector<IActiveComponent*>& ActiveComponents() const { return m_activeComps; }
    const std::vector<IUpdateableComponent*>& UpdateableComponents() const { return m_updateableComps; }
    IGameController* GameController() const { return m_gameController; }

private:
    void CollectFrom(Platform::Node& node);
    void CollectBelow(Platform::Node& node);
    // False when the saved place lay in an area of the parent that is gone: the saved position is then not
    // applied either.
    bool LoadParent(const SaveObjectData& data);
    void LoadPosition(const SaveObjectData& data);
    // Whether `node` is this object's node or lies below it.
    bool OwnsNode(const Platform::Node* node) const;

    bool m_isSaveable = false;
    std::string m_objectId;
    PtdObject* m_parent = nullptr;
    bool m_isInAction = false;
    bool m_isDestroyed = false;
    std::optional<Platform::Vector2> m_heldPosition;
    CComponentable<IComponent> m_componentSystem{false};
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::unique_ptr<UI::CGestureHandler> m_gestures;
    std::shared_ptr<SaveObjectData> m_objectData;
    std::vector<PtdParticleController*> m_particles;
    std::vector<IUpdateableComponent*> m_updateableComps;
    std::vector<IActiveComponent*> m_activeComps;
    IGameController* m_gameController = nullptr;
};

}  // namespace Vantry::Pretend
