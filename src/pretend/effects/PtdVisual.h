#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/EffectEvents.h"

namespace Vantry::Pretend {

// Plays or stops some of its object's tweens on a match and sends the pattern's done event when they end.
class PtdVisual : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdVisual)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_visualEvs", m_visualEvs);
    }

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Each stop entry stops its tween and sends the done event at once; the other entries that are not
    // playing start as one group whose end sends it once more.
    void PlayTween(const VisualEv& ev);

    std::vector<VisualEv> m_visualEvs;
};

}  // namespace Vantry::Pretend
