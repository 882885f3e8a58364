#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/logic/ClonePools.h"
#include "pretend/spatial/CStacker.h"

namespace Vantry::Platform {
class Node;
class Sprite;
}  // namespace Vantry::Platform
namespace Vantry::UI {
class CGestureHandler;
}

namespace Vantry::Pretend {

// Stacks copies of a reference picture upwards from a start point: a clone event whose id names a sprite
// adds a copy on top, a tap on the object takes the bottom one away and the others slide down.
class PtdStackCloner : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdStackCloner)

    // Copies larger than this are shrunk to it.
    static constexpr float kMaxItemSize = 200.0f;
    // Seconds each copy takes to slide to its place.
    static constexpr float kMoveTime = 0.2f;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_creamRef", m_creamRef);
        v.Field("m_maxItem", m_maxItem);
        v.Field("m_spriteFolder", m_spriteFolder);
        v.Field("m_cloneEvs", m_cloneEvs);
        v.Field("m_creamContainer", m_creamContainer);
        v.Field("m_spacing", m_spacing);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Puts the saved stack back at once, without sliding; saved names the folders lack are left out.
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

    void StackNew(const Platform::Sprite* sprite);
    void Restack();
    // `pos` is the tap's screen position.
    void OnTap(Platform::Vector2 pos);

    const SpriteTable& Sprites() const { return m_spriteCollections; }
    const std::vector<Platform::Node*>& Pools() const { return m_pools; }
    // Shown copies, bottom first.
    const std::vector<Platform::Node*>& Stacking() const { return m_stacking; }
    UI::CGestureHandler* Gestures() const { return m_gestureHandler; }

    // A node with an image.
    Platform::Node* m_creamRef = nullptr;
    std::int32_t m_maxItem = 10;
    std::string m_spriteFolder;
    std::vector<BaseReceiverEv> m_cloneEvs;
    Platform::Node* m_creamContainer = nullptr;
    float m_spacing = -10.0f;

private:
    void Forget(const Platform::Node& node);
    // Writes the shown copies' sprite names, bottom first, into the object's saved record.
    void Remember();

    SpriteTable m_spriteCollections;
    std::vector<Platform::Node*> m_pools;
    std::vector<Platform::Node*> m_stacking;
    // Its object's own handler, one per object.
    UI::CGestureHandler* m_gestureHandler = nullptr;
    std::unique_ptr<CStacker> m_stacker;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
