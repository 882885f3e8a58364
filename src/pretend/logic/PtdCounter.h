#pragma once

#include <cstdint>
#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Pretend {

// Adds up the deltas of matching events and announces reaching its maximum (again on every delta at or
// above it), reaching zero, and the count itself. The count lasts for the scene; a respawn keeps it, and so
// does the object's saved record.
class PtdCounter : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdCounter)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_deltaEvs", m_deltaEvs);
        v.Field("m_hasCountEv", m_hasCountEv);
        v.Field("m_onCountedEv", m_onCountedEv);
        v.Field("m_maxEvs", m_maxEvs);
        v.Field("m_hasMaxEv", m_hasMaxEv);
        v.Field("m_maxCounter", m_maxCounter);
        v.Field("m_onExceedMaxEv", m_onExceedMaxEv);
        v.Field("m_hasReachZeroEv", m_hasReachZeroEv);
        v.Field("m_onReachZeroEv", m_onReachZeroEv);
    }

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Takes back the saved count, announcing nothing.
    void OnLoaded() override;

    std::int32_t Current() const { return m_cur; }

    std::vector<CounterDeltaEv> m_deltaEvs;
    bool m_hasCountEv = false;
    // Sent with the count appended to its event id.
    BaseSenderEv m_onCountedEv;
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    std::int32_t m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasReachZeroEv = false;
    BaseSenderEv m_onReachZeroEv;

private:
    void Count(bool resetFirst, std::int32_t delta);

    std::int32_t m_cur = 0;
};

}  // namespace Vantry::Pretend
