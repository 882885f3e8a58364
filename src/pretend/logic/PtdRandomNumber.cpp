/*
 * Draws whole numbers from one generator owned by the component and sends each as the tail of an
 * event id. A draw happens at game start, from the component's own bounds, or in answer to an
 * event, from the bounds of the first pattern that matches; later patterns are then not tried.
 */
#include "pretend/logic/PtdRandomNumber.h"

#include <string>
#include <utility>

#include "platform/Node.h"
#include "util/MathExtensions.h"

namespace Vantry::Pretend {

PtdRandomNumber::PtdRandomNumber() : m_random(Generic::MathExtensions::GetRandom()) {}

void PtdRandomNumber::OnStartGame() {
    if (!m_randomOnStart || !IsActive()) {
        return;
    }
    const std::int32_t n = GetRandom(m_minNumber, m_maxNumber);
    BroadcastEvent(BaseSenderEv(GetNode().Name(), "ev_startrandom" + std::to_string(n)));
}

bool PtdRandomNumber::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const RandomNumberEvent& pattern : m_randomNumberEvs) {
        if (pattern.Matches(ev, scope, false)) {
            const RandomNumberSenderEv out = pattern.m_onRandomNumberEv;
            GenerateRandomEvent(out, GetRandom(out.m_minNumber, out.m_maxNumber));
            return true;
        }
    }
    return false;
}

// Works in 64 bits because the full range has 2^32 values. For bounds 5 and 2, lo is 2, hi is 5
// and span is 4; raw bits of 10 leave 2, so the result is 4.
std::int32_t PtdRandomNumber::GetRandom(std::int32_t min, std::int32_t max) {
    std::int64_t lo = min;
    std::int64_t hi = max;
    if (lo > hi) {
        std::swap(lo, hi);
    }
    // At most 2^32 values: the span and the sum stay well inside 64 bits.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(m_random.NextBits() % span));
}

void PtdRandomNumber::GenerateRandomEvent(const RandomNumberSenderEv& ev, std::int32_t number) {
    RandomNumberSenderEv out = ev;
    // Appended to a copy, so numbers do not pile up in the configured id: "roll" with 4 goes out
    // as "roll4".
    out.m_eventId += std::to_string(number);
    BroadcastEvent(out);
}

}  // namespace Vantry::Pretend
