#pragma once

#include <optional>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IDataProvider.h"
#include "pretend/ParentAreaData.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/SpatialEvents.h"

namespace Vantry::Pretend {

// Puts its object, at once, into a fixed area of a fixed parent object when an event matches, and tells a
// loading object which area that was.
class PtdAttachable : public PtdComponentActive, public IDataProvider<ParentAreaData> {
public:
    VANTRY_BEHAVIOUR(PtdAttachable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_attachEvs", m_attachEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The first matching pattern attaches the object; a pattern without a parent or an area, or whose
    // parent lies inside the object or belongs to it, attaches nothing.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The area of the pattern that placed this object, when the record is this object's own and names that
    // pattern's event and its parent; none otherwise.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    std::vector<AttachEv> m_attachEvs;

private:
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
