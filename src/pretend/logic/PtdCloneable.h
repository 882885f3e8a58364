#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/logic/ClonePools.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Shows copies of a reference picture from a fixed pool: a clone event shows the next copy with the sprite
// its event id names, an undo event hides the copy shown last.
class PtdCloneable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdCloneable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_reference", m_reference);
        v.Field("m_cloneArea", m_cloneArea);
        v.Field("m_spriteFolders", m_spriteFolders);
        v.Field("m_maxCount", m_maxCount);
        v.Field("m_cloneEvs", m_cloneEvs);
        v.Field("m_undoEvs", m_undoEvs);
        v.Field("m_hasClonedEv", m_hasClonedEv);
        v.Field("m_clonedEv", m_clonedEv);
        v.Field("m_hasUndoneEv", m_hasUndoneEv);
        v.Field("m_undoneEv", m_undoneEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    const SpriteTable& Sprites() const { return m_sprites; }
    // Hidden copies, the next one last.
    const std::vector<Platform::Node*>& Items() const { return m_items; }
    // Shown copies, the latest last.
    const std::vector<Platform::Node*>& Released() const { return m_released; }

    // A node with an image.
    Platform::Node* m_reference = nullptr;
    Platform::Node* m_cloneArea = nullptr;
    std::vector<std::string> m_spriteFolders;
    std::int32_t m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;

private:
    void Clone(const CloneableEv& pattern, const std::string& spriteName);
    void Forget(const Platform::Node& node);

    SpriteTable m_sprites;
    std::vector<Platform::Node*> m_items;
    std::vector<Platform::Node*> m_released;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
