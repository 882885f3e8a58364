#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

class PtdPersister;

// Reads records when its scene starts and when one of `m_shouldTrackEvs` matches, and turns what it finds
// into events.
class PtdTrackerBase : public PtdComponentActive {
public:
    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_shouldTrackEvs", m_shouldTrackEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override { Track(); }
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    virtual void Track() = 0;

    std::vector<BaseReceiverEv> m_shouldTrackEvs;

protected:
    PtdPersister* m_persister = nullptr;
};

}  // namespace Vantry::Pretend
