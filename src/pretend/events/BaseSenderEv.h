#pragma once

#include <string>

#include "platform/Fields.h"
#include "util/CaseFoldKey.h"

namespace Vantry::Pretend {

// An event as sent: who sent it and what happened. Typed sender events derive from it and are made from a
// configured event by their copy constructor; events are always passed by reference, never sliced.
class BaseSenderEv {
public:
    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv& other) = default;
    BaseSenderEv& operator=(const BaseSenderEv& other) = default;
    virtual ~BaseSenderEv() = default;

    // False only when both ids are empty: that is how a configured output is switched off.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }
    std::string ToString() const { return "Event ID = " + m_eventId + ", Sender ID = " + m_senderId; }

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_senderId", m_senderId);
        v.Field("m_eventId", m_eventId);
    }

    // The folded keys of the two ids, for patterns comparing them with case ignored.
    const Generic::CaseFoldKey& SenderKey() const { return m_senderKey; }
    const Generic::CaseFoldKey& EventKey() const { return m_eventKey; }

    std::string m_senderId;
    std::string m_eventId;

private:
    Generic::CaseFoldKey m_senderKey;
    Generic::CaseFoldKey m_eventKey;
};

}  // namespace Vantry::Pretend
