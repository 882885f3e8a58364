#pragma once

#include <optional>
#include <vector>

#include "platform/Fields.h"
#include "pretend/IDataProvider.h"
#include "pretend/ParentAreaData.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/spatial/ColliderRecords.h"
#include "pretend/spatial/ICollider.h"

namespace Vantry::Pretend {

// The named collision areas of an object and the triggers that turn a contact between two named areas into
// an event. It also tells a loading object which of its areas a stuck object sat in.
class PtdCollider : public PtdComponentActive, public ICollider, public IDataProvider<ParentAreaData> {
public:
    VANTRY_BEHAVIOUR(PtdCollider)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_colliders", m_colliders);
        v.Field("m_hasRuntimeCollider", m_hasRuntimeCollider);
        v.Field("m_runtimeColliders", m_runtimeColliders);
        v.Field("m_collisionTriggers", m_collisionTriggers);
    }

    // Makes the runtime areas once and appends them to the areas.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    bool IsColliderActive() const override { return IsActive(); }
    // The first matching trigger sends its event to the other object directly, then to the scene.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // The area a saved object stuck to this collider's object sits in; none when the record names another
    // parent or an area this collider does not have.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;
    void ForgetArea(const Platform::Node& node) override;

    std::vector<ColliderData> m_colliders;
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    std::vector<CollisionData> m_collisionTriggers;

private:
    bool m_generated = false;
};

}  // namespace Vantry::Pretend
