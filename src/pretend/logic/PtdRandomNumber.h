#pragma once

#include <cstdint>
#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "util/CRandom.h"

namespace Vantry::Pretend {

// Answers a matching event with an event that carries a random number at the end of its id; can also send
// one, "ev_startrandom" + number, when the scene starts.
class PtdRandomNumber : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdRandomNumber)

    PtdRandomNumber();

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_randomNumberEvs", m_randomNumberEvs);
        v.Field("m_randomOnStart", m_randomOnStart);
        v.Field("m_minNumber", m_minNumber);
        v.Field("m_maxNumber", m_maxNumber);
    }

    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Both bounds inclusive, in either order; the whole range of 32-bit integers is allowed.
    std::int32_t GetRandom(std::int32_t min, std::int32_t max);
    void GenerateRandomEvent(const RandomNumberSenderEv& ev, std::int32_t number);
    // For tests: the draws from now on are those of this seed.
    void SetRandomSeed(std::uint64_t seed) { m_random = Generic::CRandom(seed); }

    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    std::int32_t m_minNumber = 0;
    std::int32_t m_maxNumber = 0;

private:
    Generic::CRandom m_random;
};

}  // namespace Vantry::Pretend
