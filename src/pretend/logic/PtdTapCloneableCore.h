#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/logic/ClonePools.h"
#include "pretend/logic/PtdTapCloneable.h"
#include "util/CRandom.h"

namespace Vantry::Platform {
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// Places copies of a reference picture where its tap areas are tapped: a clone event selects the sprite its
// event id names, each tap then shows one copy from a fixed pool; with auto-placement the selection itself
// places a copy at a random point of the next area. An undo event hides the copy shown last.
class PtdTapCloneableCore : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdTapCloneableCore)

    PtdTapCloneableCore();

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_tapCloneable", m_tapCloneable);
        v.Field("m_isAutoPlacement", m_isAutoPlacement);
        v.Field("m_reference", m_reference);
        v.Field("m_spriteFolders", m_spriteFolders);
        v.Field("m_maxCount", m_maxCount);
        v.Field("m_particleController", m_particleController);
        v.Field("m_cloneEvs", m_cloneEvs);
        v.Field("m_undoEvs", m_undoEvs);
        v.Field("m_spriteSelectedEv", m_spriteSelectedEv);
        v.Field("m_hasClonedEv", m_hasClonedEv);
        v.Field("m_clonedEv", m_clonedEv);
        v.Field("m_hasUndoneEv", m_hasUndoneEv);
        v.Field("m_undoneEv", m_undoneEv);
        v.Field("m_allReleasedEv", m_allReleasedEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Shows the saved copies again where they were, as they were, announcing nothing. Saved copies that
    // do not fit (an unknown sprite or area, a place or size out of range, an empty pool) are left out.
    void OnLoaded() override;

    // Shows one copy below `area`: at the screen point `pos`, or, when auto-placed, at `pos` as a local
    // point of the area.
    void ClonedOnTarget(Platform::Node* area, Platform::Vector2 pos, bool isAutoPlace = false);
    void AutoPlacement();
    // A whole number within half of `size` on either side of 0.
    float RandomPos(float size);
    void MoveParticleController(Platform::Vector2 worldPos);
    void SetRandom(Generic::CRandom random) { m_rand = random; }

    const SpriteTable& Sprites() const { return m_sprites; }
    const std::vector<Platform::Node*>& Items() const { return m_items; }
    const std::vector<Platform::Node*>& Released() const { return m_released; }
    const Platform::Sprite* SelectedSprite() const { return m_selectedSprite; }
    std::int32_t ActiveIndexPlacement() const { return m_activeIndexPlacement; }

    std::vector<PtdTapCloneable*> m_tapCloneable;
    bool m_isAutoPlacement = false;
    // A node with an image.
    Platform::Node* m_reference = nullptr;
    std::vector<std::string> m_spriteFolders;
    std::int32_t m_maxCount = 0;
    // The node of the particles that follow the copies placed: its layout is moved to each copy.
    Platform::Node* m_particleController = nullptr;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    BaseSenderEv m_spriteSelectedEv;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;
    BaseSenderEv m_allReleasedEv;

private:
    void Forget(const Platform::Node& node);
    // Takes the top free copy, shows it with `sprite` below `area` at the local point `pos`.
    Platform::Node* Show(const Platform::Sprite* sprite, Platform::Node* area, Platform::Vector2 pos);
    // Writes every shown copy (its area, place, size and sprite) into the object's saved record.
    void Remember();
    int AreaIndex(const Platform::Node* area) const;

    SpriteTable m_sprites;
    std::vector<Platform::Node*> m_items;
    std::vector<Platform::Node*> m_released;
    const Platform::Sprite* m_selectedSprite = nullptr;
    Platform::Node* m_rectTransform = nullptr;
    float m_selectedMaxSize = 0.0f;
    float m_nativeSizeRatio = 0.0f;
    std::int32_t m_activeIndexPlacement = 0;
    Generic::CRandom m_rand;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
