#pragma once

#include <string>

#include "platform/Fields.h"
#include "pretend/StringExt.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ComparisonType.h"
#include "pretend/events/EventScope.h"
#include "util/CaseFoldKey.h"

namespace Vantry::Pretend {

// An event pattern from scene data: the one scope it accepts and the wanted event and sender ids, each
// with its comparison. A zeroed pattern accepts Internal events whose event id is empty.
class BaseReceiverEv {
public:
    // With `ignoreScope` only the event id is compared; otherwise the scope must be the pattern's own, and
    // the sender id is compared too unless the scope is Internal.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope = false) const {
        if (!ignoreScope) {
            if (scope != m_type) {
                return false;
            }
            if (scope != EventScope::Internal &&
                !Generic::CaseFoldKey::Matches(sender.m_senderId, sender.SenderKey(), m_senderId, m_senderKey,
                                               m_compareSenderType)) {
                return false;
            }
        }
        return Generic::CaseFoldKey::Matches(sender.m_eventId, sender.EventKey(), m_eventId, m_eventKey,
                                             m_compareEvType);
    }

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_type", m_type);
        v.Field("m_eventId", m_eventId);
        v.Field("m_compareEvType", m_compareEvType);
        v.Field("m_senderId", m_senderId);
        v.Field("m_compareSenderType", m_compareSenderType);
    }

    EventScope m_type = EventScope::Internal;
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    std::string m_senderId;
    ComparisonType m_compareSenderType = ComparisonType::Match;

private:
    Generic::CaseFoldKey m_eventKey;
    Generic::CaseFoldKey m_senderKey;
};

}  // namespace Vantry::Pretend
