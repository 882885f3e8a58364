#pragma once

#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/logic/PoolItemData.h"

namespace Vantry::Pretend {

// Hands out objects of the scene one per event, in order, and takes each back to its place when it is
// destroyed. The objects handed out are saved with the owner under "pool_release" + component id.
class PtdPoolable : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdPoolable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_poolEvs", m_poolEvs);
        v.Field("m_items", m_items);
        v.Field("m_hasRetainEv", m_hasRetainEv);
        v.Field("m_retainEv", m_retainEv);
        v.Field("m_hasRunOutEv", m_hasRunOutEv);
        v.Field("m_runOutEv", m_runOutEv);
        v.Field("m_showOnStart", m_showOnStart);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

    // Hands out the first object still in the pool; false when there is none.
    bool ReleaseItem();
    // Whether the object is one of the pool's.
    bool HasItem(const PtdObject* obj) const;

    std::vector<PoolableEv> m_poolEvs;
    std::vector<PoolItemData> m_items;
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;
    bool m_showOnStart = false;

private:
    std::string SaveKey() const;
    void Forget(const Platform::Node& node);

    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
