#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/RecordEvents.h"

namespace Vantry::Pretend {

class PtdPersister;
class SaveObjectData;

// Writes named records into a record store (persistent "rec" or the run's temporary store) when one of
// its patterns matches. Every matching entry records, not just the first.
class PtdRecorderBase : public PtdComponentActive {
public:
    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_recordEvs", m_recordEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Always false, even when something was recorded.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    virtual void Record(const std::string& recordId, SaveObjectData& saveObjectData,
                        const BaseSenderEv& ev) = 0;

    std::vector<RecordEv> m_recordEvs;

protected:
    PtdPersister* m_persister = nullptr;
};

}  // namespace Vantry::Pretend
